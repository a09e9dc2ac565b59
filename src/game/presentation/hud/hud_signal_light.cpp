/*
 * Builds a two-lamp signal next to the level's own and mirrors its state. The old objects stay as
 * the input: their active flags tell what to show, so their pictures are made transparent and not
 * switched off. After each frame `onAfterFrame` reads those flags, `light` sets the lamps and
 * `Place` fits the signal above the throttle column. `Place` relies on `Scan`, which finds the
 * controls and the graphics in the way.
 */
#include "game/presentation/hud/hud_signal_light.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/presentation/hud/throttle_skin.h"

namespace lumbreck {
namespace {

// A scan walks the whole canvas, so it does not run every frame. A new obstacle may go unnoticed
// for up to this long.
constexpr double kScanSeconds = 0.5;
constexpr float kPopSeconds = 0.35f;
constexpr float kPopGrowth = 0.35f;
// One full pulse takes 2π / 3.2, about 2 seconds.
constexpr double kPulseRadiansPerSecond = 3.2;
// The glow's alpha: at rest, and what the pulse and the pop add.
constexpr float kGlowAlpha = 0.55f;
constexpr float kPulseAlpha = 0.25f;
// At the height of both pulse and pop the three alphas add up to 1.
constexpr float kPopAlpha = 0.2f;

bool isShown(Ref<ui::Box> box) { return box && box->object().isActive(); }

template <class T>
Ref<ui::Box> boxOfAnyActive() {
  const Ref<T> found = Scenes::find<T>();
  return found ? found->object().template get<ui::Box>() : nullptr;
}

}  // namespace

void HudSignalLight::Apply(Ref<GameMaster> master) {
  const Ref<SceneObject> parent = master && master->TrafficSignal ? master->TrafficSignal->parent() : nullptr;
  if (!parent || !parent->get<ui::Box>() || parent->findInTree<HudSignalLight>(Include::Inactive)) return;
  const ui::SpritePtr housing = Load("signal_housing");
  const ui::SpritePtr redLit = Load("signal_red_on");
  const ui::SpritePtr greenLit = Load("signal_green_on");
  const ui::SpritePtr glow = Load("signal_glow");
  // All the art is checked before anything is created, so a missing picture leaves the old signal
  // untouched.
  if (!housing || !redLit || !greenLit || !glow) {
    Log::warning("HudSignalLight: Resources/HudSignal art missing; keeping the old signal.");
    return;
  }
  const ui::Node node = ui::Node(*parent).child("HudSignalLight").size(kDesignSize);
  node.object().setSiblingIndex(master->TrafficSignal->siblingIndex() + 1);
  HudSignalLight& lamp = node.object().add<HudSignalLight>();
  lamp.signal = master->TrafficSignal;
  lamp.green = master->Greenlight;
  lamp.root = node;
  const Ref<ui::Canvas> canvas = ui::Canvas::rootOf(*parent);
  lamp.rootCanvas = ui::Box::of(canvas ? canvas->object() : *parent);

  // Hiding the signal switches off this child alone. The object that carries the component stays
  // as it is, so `onAfterFrame` can bring the signal back.
  SceneObject& layers = Layer("Visual", node.object(), nullptr).object();
  lamp.visual = ui::Box::of(layers);
  Layer("Housing", layers, housing);
  lamp.redGlow = Glow(layers, glow, RedLamp, {1, 0.16f, 0.08f, 1});
  lamp.greenGlow = Glow(layers, glow, GreenLamp, {0.15f, 1, 0.3f, 1});
  lamp.redOn = Layer("Red On", layers, redLit);
  lamp.greenOn = Layer("Green On", layers, greenLit);
  lamp.CollectLegacy();
  lamp.onAfterFrame();
}

ui::SpritePtr HudSignalLight::Load(std::string_view name) {
  const std::string path = "HudSignal/" + std::string(name);
  // The art may be stored as a sprite or as a bare texture, which is then wrapped. Null means that
  // neither was found.
  if (ui::SpritePtr sprite = Resources::load<Sprite>(path)) return sprite;
  const std::shared_ptr<Texture> texture = Resources::load<Texture>(path);
  return texture ? ui::spriteOf(texture) : nullptr;
}

ui::Image& HudSignalLight::Layer(std::string name, SceneObject& parent, ui::SpritePtr sprite) {
  ui::Image& image = ui::Node(parent).image(std::move(name), std::move(sprite)).get<ui::Image>();
  // A layer without a sprite, such as "Visual", serves purely as a container.
  image.setEnabled(image.sprite != nullptr);
  return image;
}

ui::Image& HudSignalLight::Glow(SceneObject& parent, ui::SpritePtr sprite, Vec2 lamp, Color tint) {
  ui::Image& image = Layer("Glow", parent, std::move(sprite));
  image.color = tint;
  // Dividing by the design size gives a different share per axis, 27 / 160 ≈ 0.169 across and 27 /
  // 100 = 0.27 up, so the glow is round as long as the root keeps its 1.6 aspect.
  image.box().stretch(lamp - GlowRadius / kDesignSize, lamp + GlowRadius / kDesignSize);
  return image;
}

void HudSignalLight::CollectLegacy() {
  legacy.clear();
  // If `green` lies under `signal`, its images are listed twice. `putAway` writes fixed values, so
  // that makes no difference.
  for (const Ref<SceneObject>& picture : {signal, green}) {
    if (!picture) continue;
    for (const Ref<ui::Image>& image : picture->findAllInTree<ui::Image>(Include::Inactive)) legacy.emplace_back(image);
  }
}

void HudSignalLight::onAfterFrame() {
  const bool shown = signal && (signal->isActive() || (green && green->isActive()));
  // Repeated each frame, so a colour set anew by other code does not bring the old pictures back.
  if (signal) putAway(legacy);
  if (visual) visual->object().setActive(shown);
  if (!shown) {
    // A signal that comes back green therefore counts as a change and pops; one that comes back
    // red does not.
    wasGreen = false;
    return;
  }
  light(green && green->isActiveSelf());
  Place();
}

void HudSignalLight::light(bool isGreen) {
  const double now = Time::realNow();
  if (isGreen != wasGreen) popTime = now;
  wasGreen = isGreen;
  redOn->setEnabled(!isGreen);
  redGlow->setEnabled(!isGreen);
  greenOn->setEnabled(isGreen);
  greenGlow->setEnabled(isGreen);

  // The pop falls evenly from 1 to 0: 0.07 s after a change it is 1 − 0.07 / 0.35 = 0.8. A
  // negative `popTime` means that no change has happened yet.
  const float pop = popTime < 0 ? 0 : clamp01(1 - static_cast<float>(now - popTime) / kPopSeconds);
  const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(kPulseRadiansPerSecond * now));
  ui::Image& glow = isGreen ? *greenGlow : *redGlow;
  glow.color.a = kGlowAlpha + kPulseAlpha * pulse + kPopAlpha * pop;
  glow.object().setLocalScale(1 + kPopGrowth * pop);
}

// Grows `column` to take in the control. A missing or hidden control leaves it unchanged.
void HudSignalLight::AddColumn(Rect& column, Ref<ui::Box> control) {
  if (!isShown(control)) return;
  const Rect rect = control->screenRect();
  column = {glm::min(column.min, rect.min), glm::max(column.max, rect.max)};
}

void HudSignalLight::Place() {
  constexpr float kSmallestScale = 0.0001f;
  // Comes first because it finds `throttle` and `speed`, used just below. `nextScan` starts at 0,
  // so the first call scans.
  if (Time::realNow() >= nextScan) Scan();
  // Inside out, so that the first control added sets all four edges.
  Rect column{Vec2(kInfinity), Vec2(-kInfinity)};
  AddColumn(column, throttle);
  AddColumn(column, speed);
  // Still inside out: neither control is shown. The old signal's place is used instead, flattened
  // to its bottom edge so that the lamp rises from there.
  if (column.min.x > column.max.x) {
    column = ui::Box::of(*signal).screenRect();
    column.max.y = column.min.y;
  }
  const Rect canvas = rootCanvas->screenRect();
  const float width = column.size().x;
  const float top = column.max.y;
  const float rightLimit = isShown(pause) ? pause->screenRect().max.x : column.max.x;
  // Covers the column and the place under the pause button's right edge. A column from 100 to 300
  // with a right limit of 340 gives 100 to 340.
  const Rect span{{std::min(column.min.x, rightLimit - width), column.min.y},
                  {std::max(column.max.x, rightLimit), top}};

  // On a canvas 1000 high the limits are 50 and 160: a column 200 wide gives 125, and one 300 wide
  // gives 160 instead of 187.5.
  const float height = std::clamp(width / Aspect, MinHeight * canvas.size().y, MaxHeight * canvas.size().y);
  const float margin = Margin * canvas.size().y;
  // Turns screen units into the parent's own. The smallest scale prevents a division by zero when
  // the parent is scaled to nothing.
  root->size = Vec2(Aspect * height, height) / glm::max(root->parentBox()->placement().scale(), kSmallestScale);
  // Halfway between column and ceiling, but at least a margin above the column. With the top at
  // 600, a height of 125 and a margin of 15, the middle cannot drop below 677.5: a ceiling of 820
  // gives 710, one of 700 gives 677.5.
  root->setScreenPosition({std::min(rightLimit, canvas.max.x - margin) - Aspect * height / 2,
                           std::max(top + margin + height / 2, (ceilingOver(span, canvas) + top) / 2)});
}

float HudSignalLight::ceilingOver(const Rect& column, const Rect& canvas) const {
  float ceiling = canvas.max.y - AdsReserve * canvas.size().y;
  for (const Ref<ui::Box>& blocker : blockers) {
    if (!isShown(blocker)) continue;
    const Rect rect = blocker->screenRect();
    // A graphic counts if it overlaps the column sideways and starts wholly above its top. One
    // that straddles the top does not lower the ceiling.
    const bool isAbove = rect.max.x > column.min.x && rect.min.x < column.max.x && rect.min.y > column.max.y;
    if (isAbove) ceiling = std::min(ceiling, rect.min.y);
  }
  return ceiling;
}

void HudSignalLight::Scan() {
  nextScan = Time::realNow() + kScanSeconds;
  // Must precede the loop, because `blocks` exempts the controls found here.
  findControls();
  blockers.clear();
  const Vec2 canvasSize = rootCanvas->screenRect().size();
  for (const Ref<ui::Graphic>& graphic : rootCanvas->object().findAllInTree<ui::Graphic>()) {
    if (blocks(*graphic, canvasSize)) blockers.emplace_back(graphic->box());
  }
}

void HudSignalLight::findControls() {
  if (!throttle) throttle = boxOfAnyActive<ThrottleSkin>();
  if (!speed) speed = boxOfAnyActive<speedmultiplier>();
  if (pause) return;
  // Inactive buttons are searched too, so a hidden pause button is found; `Place` ignores it until
  // it is shown.
  for (const Ref<ui::Button>& button : rootCanvas->object().findAllInTree<ui::Button>(Include::Inactive)) {
    if (!pause && button->object().name() == "PauseBtn") pause = button->box();
  }
}

bool HudSignalLight::blocks(const ui::Graphic& graphic, Vec2 canvasSize) const {
  constexpr float kFaintestAlpha = 0.02f;
  if (!graphic.isEnabled() || graphic.color.a < kFaintestAlpha || dynamic_cast<const ui::Text*>(&graphic)) return false;
  const auto objectOf = [](Ref<ui::Box> box) { return box ? Ref<SceneObject>(box->object()) : nullptr; };
  // Without these exemptions the lamp would count itself as an obstacle and push itself down.
  for (const Ref<SceneObject>& exempt : {objectOf(root), signal, green, objectOf(throttle), objectOf(speed)}) {
    if (exempt && graphic.object().isWithin(*exempt)) return false;
  }
  const Vec2 size = graphic.box().screenRect().size();
  // Anything wider or taller than half the canvas is taken for a backdrop, not an obstacle.
  return size.x <= canvasSize.x / 2 && size.y <= canvasSize.y / 2;
}

}  // namespace lumbreck
