// "HOLD BRAKE NOW": the overlay that points at the brake button while time stands still.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Image;
class Text;
}  // namespace ui

class BrakePrompt final : public Component {
 public:
  /// `brakeButton` may be empty. It pulses while the prompt asks for it.
  static BrakePrompt& build(Ref<SceneObject> brakeButton);

  /// `timeShare` is how fast time runs, as a share of its usual speed.
  void show(float timeShare, bool asksForBrake);

  void onDisable() override;

 private:
  void pointAtBrake(float seconds);

  Ref<ui::Image> dim;
  Ref<SceneObject> hintRoot;
  Ref<SceneObject> arrow;
  Ref<ui::Text> timeText;
  Ref<SceneObject> leverRt;
  Vec3 leverScale{1};
};

}  // namespace lumbreck
