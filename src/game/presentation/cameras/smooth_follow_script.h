// A chase camera that trails its target at a fixed distance, easing toward the target's height and heading.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class SmoothFollowScript : public Component {
 public:
  static constexpr float kHeight = 3.8f;

  /// Goes straight to where it would settle, since the train may have gone far while the camera was off.
  void onEnable() override { follow(1, 1); }
  void onStart() override { height = kHeight; }
  /// After the frame, when the trains have moved: following them a frame late would make the picture tremble.
  void onAfterFrame() override;

  Ref<SceneObject> target;
  /// Keeps the target while a scene borrows the camera.
  Ref<SceneObject> maintarget;
  float distance = 15;
  float height = kHeight;
  float heightDamping = 3;
  float rotationDamping = 3;

 private:
  void follow(float headingShare, float heightShare);
};

}  // namespace lumbreck
