/*
 * Builds a throttle card in place of the level's old lever graphics, moves the existing scrollbar
 * into it and draws a fill that follows the lever. Apply checks the artwork before it touches the
 * scene, builds the card, fits it to the screen and the traffic signal, and then takes over the
 * old graphics and the lever. The scrollbar stays the one holder of the lever's value, which
 * onAfterFrame reads to set the fill. Layout inside the card uses the card's own units, while the
 * fitting works on screen rectangles.
 */
#include "game/presentation/hud/throttle_skin.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/train_control_art.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kKnobTravel = ThrottleSkin::KnobMaxY - ThrottleSkin::KnobMinY;
// The knob's middle travels 460 units, from -258 to 202. The area is one knob height longer, 540,
// because the knob reaches 40 beyond its middle at either end.
constexpr float kSlidingAreaHeight = kKnobTravel + ThrottleSkin::KnobH;
/// Up to this lever position the fill is empty.
constexpr float kIdleLever = 0.001f;

std::optional<Rect> canvasRectOf(const SceneObject& object) {
  const Ref<ui::Canvas> canvas = ui::Canvas::rootOf(object);
  return canvas ? std::optional(canvas->screenPlacement().screenRect()) : std::nullopt;
}

/// How far a span must move to lie within two limits; `low` is the one that counts when it fits neither.
float pushInside(float min, float max, float low, float high) {
  // A span 5..12 in limits 0..10 moves by -2. A span 0..10 in limits 2..8 moves by 2 and still
  // sticks out at the high end.
  return min < low ? low - min : std::min(0.f, high - max);
}

void rescale(ui::Box& box, float factor) { box.object().setLocalScale(box.object().localScale() * factor); }

ui::Node buildCard(SceneObject& host, const ui::Box& reference) {
  constexpr float kFallbackHeight = 340;
  // A height under 1 would shrink the card to almost nothing, so 340 replaces it and gives a scale
  // of 340 * 1.15 / 656, about 0.6.
  const float height = std::abs(reference.height());
  const ui::Node card = ui::Node(host).image("ThrottleCard", TrainControlArt::Card());
  card.size({ThrottleSkin::CardW, ThrottleSkin::CardH})
      .scale((height < 1 ? kFallbackHeight : height) * ThrottleSkin::heightScale / ThrottleSkin::CardH);
  // Anchors are copied when they meet in one point. Spread anchors would tie the card's size to
  // its parent's.
  if (lengthSquared(reference.anchorMax - reference.anchorMin) < 1e-10f) card.box().setAnchors(reference.anchorMin);
  card.box().setScreenPosition(reference.screenRect().center());
  return card;
}

/// Gives the lever a handle in an area of its own, if it lacks either.
void completeHandle(ui::Scrollbar& lever) {
  if (!lever.handle) lever.handle = ThrottleSkin::NewChild("Handle", lever.object());
  // A handle made just above sits directly under the lever, so it gets an area too. adoptLever
  // resizes the handle's parent, which therefore must not be the lever itself.
  const Ref<ui::Box> area = lever.handle->parentBox();
  if (area && &area->object() != &lever.object()) return;
  lever.handle->object().setParent(ThrottleSkin::NewChild("Sliding Area", lever.object()).object(), Keep::Local);
}

}  // namespace

void ThrottleSkin::Apply(Ref<TrainMove> move) {
  // An adopted lever lies inside a card, and that is how a second call notices there is nothing
  // left to do.
  if (!move || !move->ScrollbarSize || move->ScrollbarSize->object().findInParents<ThrottleSkin>()) return;
  if (!TrainControlArt::Card() || !TrainControlArt::Fill() || !TrainControlArt::Knob()) {
    Log::warning("ThrottleSkin: control artwork unavailable; keeping the old throttle.");
    return;
  }
  const ui::Box& reference = move->ImagFill ? move->ImagFill->box() : move->ScrollbarSize->box();
  SceneObject& host = *reference.object().parent();
  const ui::Node card = buildCard(host, reference);
  KeepOnScreen(card.box());
  FitBelowSignal(card.box(), FindSignal(host));

  ThrottleSkin& skin = card.object().add<ThrottleSkin>();
  skin.scrollbar = move->ScrollbarSize;
  skin.legacyFill = move->ImagFill;
  TrainControlArt::Label(card, "Throttle", {224, 72}, {0, 270}, 48);
  card.image("Track", TrainControlArt::Track()).at({0, TrackCenterY}, {56, 512});
  skin.fill = card.image("Fill", TrainControlArt::Fill())
                  .at({0, TrackCenterY}, {TrackW, TrackH})
                  .filled(ui::Fill::FromBottom, 0);
  skin.takePlaceOf(reference);
  skin.adoptLever();
  skin.onAfterFrame();
}

void ThrottleSkin::takePlaceOf(const ui::Box& reference) {
  constexpr float kSamePlace = 40;
  constexpr float kSameHeight = 60;
  for (SceneObject* sibling : object().parent()->children()) {
    const Ref<ui::Graphic> graphic = sibling->get<ui::Graphic>();
    if (!graphic || sibling == &object() || sibling == &scrollbar->object()) continue;
    // Position and height must both match: beside a reference 340 high, a graphic 300 high and 10
    // away is taken, but an icon 100 high at the same spot is not.
    const bool liesOverIt = distance(graphic->box().position(), reference.position()) <= kSamePlace &&
                            std::abs(graphic->box().height() - reference.height()) < kSameHeight;
    if (liesOverIt || graphic.get() == legacyFill.get()) legacyGraphics.push_back(graphic);
  }
  // The card takes the place of the first old graphic among the siblings, which keeps its order
  // relative to the rest of the controls.
  if (!legacyGraphics.empty()) object().setSiblingIndex(legacyGraphics.front()->object().siblingIndex());
}

void ThrottleSkin::adoptLever() {
  const ui::Node lever = scrollbar->object();
  lever.object().setParent(object(), Keep::Local);
  lever.size({CardW, CardH}).rotate(0).scale(1).object().moveToLastSibling();
  if (const Ref<ui::Image> background = lever.object().get<ui::Image>()) {
    // The background turns invisible but keeps taking touches, so the whole card area still works
    // the lever.
    background->sprite = nullptr;
    lever.color(kWhite.withAlpha(0)).touchable();
  }

  completeHandle(*scrollbar);
  const ui::Node handle = scrollbar->handle->object();
  ui::Node(*handle.object().parent()).at({0, TrackCenterY}, {KnobW, kSlidingAreaHeight}).scale(1);
  ui::Image& knob = handle.object().getOrAdd<ui::Image>();
  knob.sprite = TrainControlArt::Knob();
  knob.aspect = ui::Aspect::Contain;
  handle.inset({}).scale(1).color(kWhite).rounded(0).touchable();

  scrollbar->direction = ui::Direction::BottomToTop;
  // 80 / 540, about 0.148. With this share the knob keeps its drawn height and its middle stops at
  // KnobMinY and KnobMaxY.
  scrollbar->handleSize = KnobH / kSlidingAreaHeight;
  scrollbar->steps = 0;
  scrollbar->face = knob;
  scrollbar->tints = {.pressed = {0.82f, 0.82f, 0.82f, 1}};
  scrollbar->showValue(scrollbar->value());
}

void ThrottleSkin::onAfterFrame() {
  const float lever = scrollbar->value();
  // The fill ends at the knob's middle: lever 0.5 gives (14 + 230) / 488 = 0.5, and lever 1 gives
  // 474 / 488, about 0.97. Values above 1 count as 1.
  fill->fillAmount = lever <= kIdleLever ? 0 : (KnobInset + kKnobTravel * std::min(lever, 1.f)) / TrackH;
  fill->setEnabled(!legacyFill || legacyFill->isEnabled());
  putAway(legacyGraphics);
}

void ThrottleSkin::KeepOnScreen(ui::Box& card) {
  constexpr float kMarginShare = 0.03f;
  const std::optional<Rect> canvas = canvasRectOf(card.object());
  if (!canvas) return;
  const Vec2 margin(canvas->size().y * kMarginShare);
  const Rect room{canvas->min + margin, canvas->max - margin};
  const Rect rect = card.screenRect();
  // The horizontal limits are negated and swapped so that the right edge wins when the card is too
  // wide. Vertically the bottom edge wins.
  card.moveOnScreen({-pushInside(-rect.max.x, -rect.min.x, -room.max.x, -room.min.x),
                     pushInside(rect.min.y, rect.max.y, room.min.y, room.max.y)});
}

Ref<ui::Box> ThrottleSkin::FindSignal(SceneObject& host) {
  const Ref<GameMaster> master = Scenes::find<GameMaster>(Include::Inactive);
  // A signal named by the master ends the search, even if it has no box and the result is null.
  if (master && master->TrafficSignal) return master->TrafficSignal->get<ui::Box>();
  // Starts among the host's own children and climbs one parent at a time, so the nearest match
  // wins.
  for (Ref<SceneObject> level = host; level; level = level->parent()) {
    for (const SceneObject* child : level->children()) {
      if (lowerCase(child->name()).find("trafficlight") != std::string::npos) return child->get<ui::Box>();
    }
  }
  return {};
}

void ThrottleSkin::FitBelowSignal(ui::Box& card, Ref<ui::Box> signal) {
  constexpr float kSignalShrink = 0.8f;
  constexpr float kGapShare = 0.015f;
  const std::optional<Rect> canvas = canvasRectOf(card.object());
  if (!signal || !canvas) return;
  const Rect rect = card.screenRect();
  const Rect before = signal->screenRect();
  if (before.max.x <= rect.min.x || before.min.x >= rect.max.x || before.min.y >= rect.max.y) return;
  rescale(*signal, kSignalShrink);
  // Shrinking may shift the top edge, depending on the pivot. This puts it back, so the room
  // gained is below the signal.
  signal->moveOnScreen({0, before.max.y - signal->screenRect().max.y});

  const float gap = canvas->size().y * kGapShare;
  const float ceiling = signal->screenRect().min.y - gap;
  // The card's bottom counts as at least two gaps above the canvas edge. With a ceiling at 600 and
  // a bottom at 100, space is 500, and a card 600 high is scaled by 500 / 600.
  const float space = ceiling - std::max(rect.min.y, canvas->min.y + 2 * gap);
  if (space <= 0) return;
  if (space < rect.size().y) rescale(card, space / rect.size().y);
  const Rect fitted = card.screenRect();
  const float centering = signal->screenRect().center().x - fitted.center().x;
  // Centring under the signal is dropped if it would push the card past the right edge. Vertically
  // the card can move down but not up.
  card.moveOnScreen({fitted.max.x + centering > canvas->max.x ? 0 : centering, std::min(0.f, ceiling - fitted.max.y)});
}

ui::Box& ThrottleSkin::NewChild(std::string name, SceneObject& parent) {
  return ui::Box::of(parent.addChild(std::move(name)));
}

}  // namespace lumbreck
