// Keeps the speed selector and the brake in a column beside the throttle card.
#pragma once

#include "engine/ui/box.h"

namespace lumbreck {

class ThrottleSkin;
class TrainMove;

class TrainControlLayout final : public Component {
 public:
  /// The column's width over the card's.
  static constexpr float kColumnShare = 0.9f;

  /// Does nothing when the card has a layout already.
  static void Apply(TrainMove& move, ThrottleSkin& skin);
  /// The column's width in the units of `box`.
  static float columnWidthIn(const ui::Box& box, const ui::Box& card);

  void onAfterFrame() override;

  Ref<ui::Box> throttle;
  Ref<ui::Box> brakeRoot;
  Ref<ui::Box> brakeOffFace;
  Ref<ui::Box> brakeOnFace;
  Ref<ui::Box> speedSelector;

 private:
  void takeBrake(SceneObject& released, SceneObject& applied);
  void takeSpeedSelector();
};

}  // namespace lumbreck
