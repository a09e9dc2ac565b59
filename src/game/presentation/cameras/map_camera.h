// What moves the cameras that look down on the route: following the player, and zooming and panning by touch.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class Camera;

/// Hovers over its target and shows at least `w_amount` by `h_amount` of the world, whatever the screen's shape.
class MinimapFollowTarget : public Component {
 public:
  void SetRes();

  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;

  /// The object tagged "Player" when empty.
  Ref<SceneObject> target;
  float height = 100;
  bool followPosition = false;
  bool followRotation = false;
  int current_w = 0;
  int current_h = 0;
  float w_amount = 670;
  float h_amount = 400;
  Ref<Camera> cam;
};

/// Two fingers zoom the camera on its object, and one pans it.
class CameraPinchZoom : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;
  Ref<Camera> MapCamera;
  float Movingspeed = 0.5f;

 private:
  void zoomOut(float pinchedPixels);
};

}  // namespace lumbreck
