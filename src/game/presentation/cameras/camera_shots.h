// What moves the cameras of a level's opening and closing shots.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

/// Glides to `Target1`, level and facing `TruckLook`, and stays there.
class CameraAnimation : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  Ref<SceneObject> Target1;
  float speed = 0;
  /// 1 on the way, 2 on arrival.
  int counter = 0;
  /// What is turned; the own object when empty.
  Ref<SceneObject> _me;
  Ref<SceneObject> TruckLook;
  bool MoveBool = true;
};

/// Cuts to a second viewpoint a few seconds after the camera comes on.
class CameraExitAnim : public Component {
 public:
  void onStart() override;

  Ref<SceneObject> CamAnimExit;
  Ref<SceneObject> CamTarget2;

 private:
  void checkrepeat();
  void CamPos2();
};

}  // namespace lumbreck
