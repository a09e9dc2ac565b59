/*
 * Builds the encounter's screen elements once and then animates them from the outside: nothing
 * moves unless UpdatePresentation is called. That call eases the vignette and the bars toward
 * their targets, pulses the call for the horn while there is danger, and plays the popup's course
 * from the moment ShowPopup was called. Everything runs on real time, so slow motion doesn't slow
 * the screen. The horn button belongs to another screen and is only borrowed, which is why its
 * scale is remembered and given back. The bars sit on a canvas of their own that has to be
 * destroyed separately.
 */
#include "game/missions/wildlife/encounter_overlay.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/train/aids/aid_canvas.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr int kSortingOrder = 950;
constexpr Color kAmber{1, 0.85f, 0.2f};
// In radians a second, which makes a pulse of about 0.7 seconds.
constexpr float kPulseRate = 9;
constexpr float kPromptPulse = 0.07f;
constexpr float kButtonPulse = 0.15f;

constexpr float kFaintestVignette = 0.28f;
constexpr float kStrongestVignette = 0.5f;
constexpr float kVignetteAlphaASecond = 2.5f;
constexpr float kBarHeight = 110;
constexpr float kBarSpeed = 600;

constexpr float kRingsASecond = 1.6f;
constexpr float kRingToButton = 1.3f;
constexpr float kSmallestRing = 120;
constexpr float kRingGrowth = 0.8f;

/// The popup's course, in seconds since it was shown.
constexpr float kPopupGrown = 0.25f;
constexpr float kPopupSettled = 0.4f;
constexpr float kPopupFades = 1.3f;
constexpr float kPopupGone = 1.7f;
constexpr float kPopupFirstScale = 0.3f;
constexpr float kPopupLargestScale = 1.15f;

/// White, with an alpha that depends on the distance from the middle, which is 1 at the middle of an edge.
ui::SpritePtr radialSprite(std::string_view path, float (*alphaAt)(float radius)) {
  // Painted on the first request and then found by its path, so two different looks must not share
  // one. The 128 units across are mapped to -1 to 1: the point (128, 64) has radius 1, and a
  // corner about 1.41.
  return Resources::cached<Sprite>(path, [alphaAt] {
    constexpr float kHalf = 64;
    const ui::Paint paint(
        [alphaAt](Vec2 point, const Rect&) { return kWhite.withAlpha(alphaAt(length(point / kHalf - 1.f))); });
    return ui::Painter(Vec2(2 * kHalf)).fill(paint).sprite();
  });
}

ui::SpritePtr VignetteSprite() {
  // Dividing by the square root of 2 puts 1 in the corners. The middle stays clear up to a radius
  // of about 0.64, and the middle of an edge gets about 0.47.
  return radialSprite("Wildlife/Vignette", [](float radius) { return fractionBetween(0.45f, 1, radius / 1.41421f); });
}

ui::SpritePtr RingSprite() {
  // Strongest at 0.88 and gone at 0.8 and 0.96, so the ring isn't cut off by the edge of the
  // sprite.
  return radialSprite("Wildlife/Ring", [](float radius) { return clamp01(1 - std::abs(radius - 0.88f) / 0.08f); });
}

// Centres the node across its parent, with `height` as the share of the parent's height.
ui::Node anchored(ui::Node node, float height, Vec2 size) {
  node.size(size).box().setAnchors({0.5f, height});
  return node;
}

}  // namespace

EncounterOverlay& EncounterOverlay::BuildPresentation(Ref<TrainMove> movement, Ref<ui::Box> hornButton,
                                                      bool letterbox) {
  const ui::Node root = addAidCanvas("WildlifeEncounterUI", kSortingOrder);
  auto& overlay = root.object().add<EncounterOverlay>();
  // It starts with an alpha of 0, and UpdatePresentation fades it in.
  overlay.vignette = root.image("Vignette", VignetteSprite(), {0.9f, 0.08f, 0.05f, 0});
  if (letterbox) {
    // Under the driving screen, whose readouts and buttons the bars would otherwise cut in half.
    const ui::Node bars = addAidCanvas("WildlifeLetterbox", kUnderDrivingScreen);
    overlay.letterbox_ = bars;
    overlay.topBar = bars.panel("TopBar", kBlack).edge(ui::kTop, 0);
    overlay.bottomBar = bars.panel("BottomBar", kBlack).edge(ui::kBottom, 0);
  }

  const ui::Node prompt = root.button("HornPrompt", PassengerComfortUI::GetPillSprite(), {0.08f, 0.09f, 0.12f, 0.88f});
  overlay.prompt = anchored(prompt, 0.27f, {820, 130});
  prompt.get<ui::Button>().face = {};
  if (movement) prompt.onClick(movement, &TrainMove::Horn_Click);
  overlay.promptLabel_ =
      prompt.text("Label", "TAP HORN TO SCARE AWAY!", 54).bold().singleLine().outline(2, kBlack.withAlpha(0.7f));

  if (hornButton) {
    overlay.hornButton_ = hornButton;
    // The pulse is always worked out from this scale, and RestoreHornButton returns to it.
    overlay.hornButtonScale = hornButton->object().localScale();
    // The ring exists only together with a horn button.
    overlay.ring = root.image("HornRing", RingSprite(), kAmber).size({}).hidden();
  }
  const ui::Node popup = anchored(root.child("ResultPopup"), 0.62f, {1000, 140}).hidden();
  overlay.popup = popup;
  overlay.popupText = popup.text("Text", "", 84).bold().singleLine().outline(3, kBlack.withAlpha(0.8f));
  return overlay;
}

void EncounterOverlay::onAfterFrame() { keepUnderPauseCard(object(), kSortingOrder); }

// The bars aren't below this object, so they wouldn't go with it.
void EncounterOverlay::onDestroy() {
  if (letterbox_) letterbox_->destroy();
}

void EncounterOverlay::UpdatePresentation(bool inDanger, bool showsBars) {
  // Swings between 0 and 1, and is shared by the vignette, the prompt and the horn button so that
  // they beat together.
  const float pulse = 0.5f + 0.5f * std::sin(kPulseRate * static_cast<float>(Time::realNow()));
  const float redness = inDanger ? lerp(kFaintestVignette, kStrongestVignette, pulse) : 0;
  // The limit on the change lets the red fade in and out: from 0 to 0.5 takes at least 0.2
  // seconds.
  vignette->color.a = moveTowards(vignette->color.a, redness, kVignetteAlphaASecond * Time::realDelta());
  // Both bars exist or neither does, so testing one is enough.
  if (topBar) {
    const float height = moveTowards(topBar->size.y, showsBars ? kBarHeight : 0, kBarSpeed * Time::realDelta());
    topBar->size.y = bottomBar->size.y = height;
  }
  if (inDanger) callForHorn(pulse);
  if (popup->isActiveSelf()) animatePopup();
}

void EncounterOverlay::callForHorn(float pulse) {
  prompt->setLocalScale(1 + kPromptPulse * pulse);
  promptLabel_->color = lerp(kWhite, kAmber, pulse);
  if (!hornButton_) return;
  // Scaled from the remembered size, not the present one, or the pulses would multiply from frame
  // to frame.
  hornButton_->object().setLocalScale(hornButtonScale * (1 + kButtonPulse * pulse));
  ringHornButton();
}

void EncounterOverlay::ringHornButton() {
  // Runs from 0 to 1 and starts again, 1.6 times a second. The ring grows and fades with it.
  const float spread = wrap(kRingsASecond * static_cast<float>(Time::realNow()), 1);
  // Measured in this canvas's units, because the button lies on another one.
  const float width = hornButton_->rectIn(ui::Box::of(object())).size().x;
  ring->object().setActive(hornButton_->object().isActive());
  ring->box().setScreenPosition(hornButton_->screenRect().center());
  // A button 100 wide gives a ring that grows from 130 toward 234. One 80 wide would give 104, so
  // the smallest ring of 120 is used.
  ring->box().size = Vec2(std::max(kRingToButton * width, kSmallestRing) * (1 + kRingGrowth * spread));
  ring->color.a = 1 - spread;
}

// Grows past full size, settles at 1 by 0.4 seconds, and fades between 1.3 and 1.7: at 1.5 the
// alpha is 0.5. The popup then stays active but can't be seen.
void EncounterOverlay::animatePopup() {
  const auto age = static_cast<float>(Time::realNow() - popupShownAt);
  popup->setLocalScale(age < kPopupGrown
                           ? lerp(kPopupFirstScale, kPopupLargestScale, age / kPopupGrown)
                           : lerp(kPopupLargestScale, 1.f, fractionBetween(kPopupGrown, kPopupSettled, age)));
  popupText->color.a = 1 - fractionBetween(kPopupFades, kPopupGone, age);
}

// After this, UpdatePresentation must no longer be told of danger, because callForHorn would
// enlarge the button and show the ring again.
void EncounterOverlay::endHornPrompt() {
  prompt->setActive(false);
  if (ring) ring->object().setActive(false);
  RestoreHornButton();
}

void EncounterOverlay::RestoreHornButton() {
  if (hornButton_) hornButton_->object().setLocalScale(hornButtonScale);
}

// A second call replaces the text and starts the course afresh, as when a near miss turns into a
// hit.
void EncounterOverlay::ShowPopup(std::string text, Color color) {
  popupText->text = std::move(text);
  popupText->color = color;
  popup->setActive(true);
  popupShownAt = Time::realNow();
}

}  // namespace lumbreck
