/*
 * Builds the pieces that the cards share and keeps a card in the corner of its panel. A button
 * made here does nothing until its click is wired, for which `forwardClicks` links it to one of
 * the panel's. `CornerFit` works in two steps: `slideIn` records the pose for a moment of the
 * entrance, and `apply` combines it with the panel's present size.
 */
#include "game/missions/cards/card_parts.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "kits/tween/easing.h"

namespace lumbreck::cards {
namespace {

constexpr Vec2 kCornerMargin{28, 24};
constexpr float kSlideDistance = 140;
constexpr float kSlideStartScale = 0.85f;
/// The card is opaque this many times sooner than it is in place.
constexpr float kFadeHaste = 2.5f;
constexpr float kPressedScale = 0.96f;

}  // namespace

std::string artPath(std::string_view key) { return "CareerResultUI/" + std::string(key); }

ui::SpritePtr loadArt(std::string_view key) { return Resources::load<Sprite>(artPath(key)); }

ui::Node place(ui::Node element, const Region& region) {
  // A `Region` counts y downward and the layout upward, so (10, 20) is placed at (10, -20).
  return element.at(ui::kTopLeft, {region.x, -region.y}, {region.width, region.height});
}

void addBackdrop(ui::Node root, float reach, float alpha) {
  root.panel("DarkBackdrop", {0.03f, 0.05f, 0.1f, alpha}).inset(Vec2(-reach)).touchable();
}

ui::Node addButton(ui::Node card, std::string name, const ButtonLook& look, float fontSize, Color color) {
  const ui::Node button = card.button(std::move(name), nullptr, color);
  button.get<ui::Button>().pressedScale = kPressedScale;
  button.text("Text", std::string(look.label), fontSize, look.ink)
      .bold()
      .singleLine()
      .stretch(ui::kBottomLeft, ui::kTopRight, {0, 2});
  return button;
}

void dressButton(ui::Node button, const ButtonLook& look) {
  ui::Image& face = button.get<ui::Image>();
  face.outline.enabled = false;
  face.sprite = loadArt(look.art);
  face.borderDensity = kButtonSliceMultiplier;
  // White shows the art untinted. Without art the flat colour stays, so the button can still be
  // seen.
  if (face.sprite) face.color = kWhite;
}

bool forwardClicks(ui::Button& button, const SceneObject& panel, std::string_view legacyName) {
  // Earlier handlers go first, so that wiring a button again does not make it press twice.
  button.onClick.clear();
  const Ref<SceneObject> holder = panel.findChild(legacyName);
  const Ref<ui::Button> legacy = holder ? holder->get<ui::Button>() : nullptr;
  if (legacy) button.onClick.subscribe(legacy, [legacy] { legacy->onClick(); });
  return static_cast<bool>(legacy);
}

void hideSiblingsOf(const SceneObject& card) {
  if (!card.parent()) return;
  for (SceneObject* sibling : card.parent()->children()) {
    if (sibling != &card && sibling->name() != "Rate Us Panel") sibling->setActive(false);
  }
}

float CornerFit::slideIn(float progress) {
  // At 0 the card is 140 units to the right, at 0.85 of its size and transparent; from 0.4 on it
  // is opaque. The easing overshoots, hence the unclamped blend.
  animScale = lerpUnclamped(kSlideStartScale, 1.f, easeOutBack(progress));
  animOffset = kSlideDistance * (1 - easeOutCubic(progress));
  return clamp01(kFadeHaste * progress);
}

void CornerFit::apply(ui::Box& root) const {
  const Ref<ui::Box> panel = root.parentBox();
  if (!panel) return;
  const Vec2 room = panel->rect().size() * largestShare_ / size_;
  // The card may shrink but not grow. A card of 450 by 635 with shares of 0.4 and 0.76 in a panel
  // of 1000 by 600 has room for 0.889 across and 0.718 down, so it is shown at 0.718.
  const float fit = std::min({1.f, room.x, room.y});
  // A panel with no width or height leaves the card as it was.
  if (fit <= 0) return;
  root.place(ui::kBottomRight, {fit * animOffset - kCornerMargin.x, kCornerMargin.y}, root.size);
  root.object().setLocalScale({fit * animScale, fit * animScale, 1});
}

}  // namespace lumbreck::cards
