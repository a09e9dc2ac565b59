/*
 * Shows a house card as a small strip on a canvas of its own and keeps it clear of the game's
 * interface. A new card builds the face hidden; the per-frame hook then looks for room at most ten
 * times a second, and only that search turns the face on. Sizes are held in dp and become pixels
 * when a place is worked out, so a new width takes effect at the next look.
 */
#include "kits/ads/house/house_banner.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/platform/screen.h"
#include "engine/ui/interface.h"
#include "kits/ads/house/house_supply.h"
#include "kits/service_look.h"

namespace lumbreck {
namespace {

namespace look = service_look;

constexpr Vec2 kStandardSizeDp{320, 50};
constexpr Vec2 kAdaptiveSizeDp{360, 28};
constexpr float kMarginDp = 3;
constexpr float kReferenceDpi = 160;
/// Once hidden it waits longer, so that it does not flicker behind things that come and go.
constexpr double kLookSeconds = 0.1;
constexpr double kLookAgainSeconds = 0.5;
constexpr int kTopPlaces = 16;

// A screen that reports no dpi gets a scale of 1. At 320 dpi the scale is 2, and a 320 by 50 strip
// takes 640 by 100 pixels.
float pixelsPerDp() { return (Screen::dpi() > 0 ? Screen::dpi() : kReferenceDpi) / kReferenceDpi; }

float preferredSlide(BannerPosition position) {
  return position == BannerPosition::Top ? 0.5f : (position == BannerPosition::TopRight ? 1.f : 0.f);
}

int sortingOrderOf(const SceneObject& element) { return ui::Canvas::rootOf(element)->sortingOrder; }

/// What a text's letters take, which may be far less than its box.
Rect inkOf(const ui::VisibleElement& element) {
  const Ref<ui::Text> text = element.object->get<ui::Text>();
  if (element.isControl || !text) return element.rect;
  const ui::Placement placement = text->box().placement();
  const Rect& letters = text->layout().bounds;
  return {placement.toScreen(placement.rect.min + letters.min), placement.toScreen(placement.rect.min + letters.max)};
}

/// The game's controls and texts, but for those under a higher canvas and the pads that take drags all over the screen.
std::vector<Rect> placesInUse() {
  std::vector<Rect> places;
  for (const ui::VisibleElement& element : ui::visibleElements()) {
    const int order = sortingOrderOf(*element.object);
    // On a screen 1000 pixels high, a control taller than 900 is a pad. Counted as in use, it
    // could leave the banner no place at all.
    const bool isPad = element.isControl && element.rect.size().y > Screen::size().y * 0.9f;
    if (order >= look::kBannerOrder || isPad) continue;
    const Ref<ui::Graphic> cover = ui::graphicAt(element.rect.center());
    const int coverOrder = cover ? sortingOrderOf(cover->object()) : order;
    // An element whose centre is covered by a higher canvas leaves its place free. A cover at the
    // banner's own order or above does not count, or the banner would free a place merely by
    // standing on it.
    if (coverOrder <= order || coverOrder >= look::kBannerOrder) places.push_back(inkOf(element));
  }
  return places;
}

}  // namespace

HouseBanner& HouseBanner::create(BannerSize size, BannerPosition position) {
  const ui::Node canvas = look::lastingCanvas("HouseBanner", look::kBannerOrder, {.mode = ui::Scaler::Mode::Pixels});
  return canvas.object().add<HouseBanner>(size, position);
}

HouseBanner::HouseBanner(BannerSize size, BannerPosition position)
    : position_(position), slide_(preferredSlide(position)) {
  setSize(size);
}

void HouseBanner::setSize(BannerSize size) {
  // Replaces both sides, so a width given earlier through `setWidth` is lost.
  sizeDp_ = size == BannerSize::Standard ? kStandardSizeDp : kAdaptiveSizeDp;
}

void HouseBanner::setCard(const HouseCard& card) {
  // The new face starts hidden, so the next search begins from the home place again.
  if (face_) face_->destroy();
  const float height = sizeDp_.y;
  const ui::Node face = ui::Node(object()).panel("Banner", look::kCard.withAlpha(0.9f), 8).hidden();
  face.icon("Picture", card.picture).at(ui::kLeft, {4, 0}, Vec2(height - 8));
  const ui::Node tip = face.text("Tip", card.tip, 13, look::kInk).align(ui::kLeft).shrinkToFit(8);
  tip.stretch(ui::kBottomLeft, ui::kTopRight, {height + 2, 2}, {-36, -2});
  const ui::Node mark = face.panel("Mark", look::kQuiet, 4).at(ui::kRight, {-6, 0}, {26, 16});
  mark.text("Caption", "Ad", 10, look::kInk).bold().singleLine();
  face_ = face;
}

Rect HouseBanner::screenRect() const { return rectAt(slide_); }

Rect HouseBanner::rectAt(float slide) const {
  const Vec2 size = sizeDp_ * pixelsPerDp();
  const Vec2 lowest = Screen::safeArea().min + kMarginDp * pixelsPerDp();
  const Vec2 highest = Screen::safeArea().max - kMarginDp * pixelsPerDp() - size;
  // With a safe area from 0 to 1000, a scale of 1 and a width of 320, the left edge runs from 3 to
  // 677; a slide of 0.5 puts it at 340, which is centred.
  const Vec2 corner{lerp(lowest.x, highest.x, slide), position_ == BannerPosition::BottomLeft ? lowest.y : highest.y};
  return {corner, corner + size};
}

void HouseBanner::onAfterFrame() {
  if (!face_) return;
  if (!visible) return face_->setActive(false);
  if (Time::realNow() < nextLookRealTime_) return;
  findRoom();
  nextLookRealTime_ = Time::realNow() + (isOnScreen() ? kLookSeconds : kLookAgainSeconds);
  // The callback is emptied before it runs, so one impression is reported however often the banner
  // hides and returns.
  if (isOnScreen() && onImpression) std::exchange(onImpression, {})();
}

void HouseBanner::findRoom() {
  const std::vector<Rect> inUse = placesInUse();
  const auto isFree = [&](float slide) {
    return std::none_of(inUse.begin(), inUse.end(), [rect = rectAt(slide)](const Rect& r) { return r.overlaps(rect); });
  };
  // It stays put while it can. A top banner may move along its edge, nearest to its own place first.
  const float home = preferredSlide(position_);
  std::vector<float> slides{isOnScreen() ? slide_ : home, home};
  for (int step = 1; step <= kTopPlaces && position_ != BannerPosition::BottomLeft; ++step) {
    const float offset = static_cast<float>(step) / kTopPlaces;
    // From a home of 0.5 the first step tries 0.4375 and 0.5625. Clamping turns steps past an end
    // into repeats of that end, which do no harm.
    slides.insert(slides.end(), {clamp01(home - offset), clamp01(home + offset)});
  }
  const auto room = std::find_if(slides.begin(), slides.end(), isFree);
  // Withdrawn consent hides a banner here, at its next look.
  face_->setActive(room != slides.end() && HouseSupply::isAllowed());
  if (room != slides.end()) slide_ = *room;
  // The corner is in pixels but the size stays in dp, and the scale makes up the difference.
  ui::Node(*face_).at(ui::kBottomLeft, screenRect().min, sizeDp_).scale(pixelsPerDp());
}

}  // namespace lumbreck
