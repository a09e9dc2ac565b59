/*
 * Lines up the brake and the speed selector in a column to the left of the throttle card. Apply
 * adds the layout to the card once and looks up the controls, and onAfterFrame then moves them by
 * the difference between where they appear and where they belong. A control that was not found is
 * left out.
 */
#include "game/presentation/hud/train_control_layout.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/presentation/hud/brake_skin.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/presentation/hud/throttle_skin.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

/// Between the column and the card, over the card's width.
constexpr float kGapShare = 0.22f;

Ref<ui::Box> faceOf(const SceneObject& button) {
  const Ref<SceneObject> face = button.findChild(BrakeSkin::kFaceName);
  return face ? face->get<ui::Box>() : nullptr;
}

}  // namespace

void TrainControlLayout::Apply(TrainMove& move, ThrottleSkin& skin) {
  if (skin.object().get<TrainControlLayout>()) return;
  TrainControlLayout& layout = skin.object().add<TrainControlLayout>();
  layout.throttle = ui::Box::of(skin.object());
  if (move.BrakeOff && move.BrakeON) layout.takeBrake(*move.BrakeOff, *move.BrakeON);
  // Needs the throttle box set above, because it hands that box to SpeedButtonSkin.
  layout.takeSpeedSelector();
  layout.onAfterFrame();
}

float TrainControlLayout::columnWidthIn(const ui::Box& box, const ui::Box& card) {
  return kColumnShare * card.rectIn(box).size().x;
}

void TrainControlLayout::takeBrake(SceneObject& released, SceneObject& applied) {
  brakeOffFace = faceOf(released);
  brakeOnFace = faceOf(applied);
  const Ref<ui::Button> button = released.findInParents<ui::Button>();
  if (!button) return;
  brakeRoot = button->box();
  // The caption is matched without regard to case or outer spaces, so " Brake " is hidden but
  // "Brake off" stays.
  for (const Ref<ui::Text>& text : button->object().findAllInTree<ui::Text>(Include::Inactive)) {
    if (upperCase(trimmed(text->text)) == "BRAKE") text->object().setActive(false);
  }
}

void TrainControlLayout::takeSpeedSelector() {
  // Climbs from the card's parent and searches the whole tree below each ancestor, so a selector
  // close to the card wins over a distant one.
  for (Ref<SceneObject> above = object().parent(); above; above = above->parent()) {
    if (const Ref<speedmultiplier> control = above->findInTree<speedmultiplier>(Include::Inactive)) {
      speedSelector = ui::Box::of(control->object());
      SpeedButtonSkin::Apply(control, *throttle);
      return;
    }
  }
}

void TrainControlLayout::onAfterFrame() {
  if (!throttle) return;
  const Rect card = throttle->screenRect();
  // For a card 200 wide with its left edge at 1000, the gap is 44, the column spans 776 to 956 and
  // its middle is 866.
  const float middle = card.min.x - (kGapShare + kColumnShare / 2) * card.size().x;
  const Ref<ui::Box> face = brakeOnFace && brakeOnFace->object().isActive() ? brakeOnFace : brakeOffFace;
  if (brakeRoot && face) {
    const Rect shown = face->screenRect();
    // The visible face is measured but its root is moved, so a face that sits off-centre in the
    // button still lines up. Once it is in place the difference is zero.
    brakeRoot->moveOnScreen({middle - shown.center().x, card.min.y - shown.min.y});
  }
  if (speedSelector) {
    const Rect shown = speedSelector->screenRect();
    speedSelector->moveOnScreen({middle - shown.center().x, card.max.y - shown.max.y});
  }
}

}  // namespace lumbreck
