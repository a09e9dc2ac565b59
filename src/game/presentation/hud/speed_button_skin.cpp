/*
 * Covers the speed-factor button with a gauge that follows the picture on the button. `Apply`
 * builds the gauge once per control. `onAfterFrame` then keeps the old picture transparent, reads
 * the factor from its sprite, and moves the knob, highlight and fill when the factor changes. The
 * old image must stay, as it is the gauge's one source.
 */
#include "game/presentation/hud/speed_button_skin.h"

#include "game/presentation/hud/train_control_art.h"
#include "game/presentation/hud/train_control_layout.h"

namespace lumbreck {
namespace {

constexpr Vec2 kFaceSize{216, 392};
constexpr Vec2 kBarMiddle{-40, -28};
constexpr Vec2 kFillSize{44, 268};
constexpr float kLabelsX = 50;
constexpr int kHighestFactor = 3;

}  // namespace

void SpeedButtonSkin::Apply(Ref<speedmultiplier> control, const ui::Box& card) {
  if (!control || !control->speedmultiBtn || control->object().get<SpeedButtonSkin>()) return;
  SpeedButtonSkin& skin = control->object().add<SpeedButtonSkin>();
  skin.source = control;
  skin.legacy = control->speedmultiBtn;
  ui::Box& box = ui::Box::of(control->object());
  // The face is laid out at 216 × 392 and scaled as a whole. A column 108 wide gives 0.5, and the
  // control's box becomes 108 × 196 to match.
  const float scale = TrainControlLayout::columnWidthIn(box, card) / kFaceSize.x;
  box.resize(kFaceSize * scale);
  SceneObject& face = ImageChild("Speed Face", control->object(), kFaceSize, {}, TrainControlArt::SpeedCard()).object();
  face.setLocalScale(scale);
  skin.buildGauge(face);
  skin.onAfterFrame();
}

ui::Image& SpeedButtonSkin::ImageChild(std::string name, SceneObject& parent, Vec2 size, Vec2 position,
                                       ui::SpritePtr sprite) {
  return ui::Node(parent).image(std::move(name), std::move(sprite)).at(position, size).get<ui::Image>();
}

void SpeedButtonSkin::buildGauge(SceneObject& face) {
  TrainControlArt::Label(face, "Speed", {200, 64}, {0, 150}, 42);
  ImageChild("Indicator Track", face, {60, 284}, kBarMiddle, TrainControlArt::Track());
  fill = ImageChild("Indicator Fill", face, kFillSize, kBarMiddle, TrainControlArt::Fill());
  fill->fill = ui::Fill::FromBottom;
  selection = ImageChild("Selected Speed", face, {70, 56}, {}, TrainControlArt::Brake());
  selection->color = kWhite.withAlpha(0.65f);
  for (int factor = 1; factor <= kHighestFactor; ++factor) {
    // The factors stand at −124, −28 and 68, so 2× falls on the middle of the bar.
    TrainControlArt::Label(face, std::to_string(factor) + "×", {80, 60}, {kLabelsX, Position(factor)}, 40);
  }
  handle = ImageChild("Speed Indicator", face, {76, 44}, {}, TrainControlArt::Knob()).box();
}

int SpeedButtonSkin::factorOnButton() const {
  // The null checks keep a missing picture from matching a button without a sprite. Whatever
  // matches neither picture reads as 1.
  if (source->x3 && legacy->sprite == source->x3) return 3;
  return source->x2 && legacy->sprite == source->x2 ? 2 : 1;
}

void SpeedButtonSkin::onAfterFrame() {
  if (!source || !legacy) return;
  // Comes before the early return, so the picture stays hidden while the factor does not change.
  legacy->color.a = 0;
  // `displayed` starts at −1, which no factor equals, so the first call always places the parts.
  if (factorOnButton() == displayed) return;
  displayed = factorOnButton();
  const float y = Position(displayed);
  handle->setPosition({kBarMiddle.x, y});
  selection->box().setPosition({kLabelsX, y});
  // Fills up to the knob's middle: about 0.14 at 1×, 0.5 at 2× and 0.86 at 3×.
  fill->fillAmount = 0.5f + (y - kBarMiddle.y) / kFillSize.y;
}

}  // namespace lumbreck
