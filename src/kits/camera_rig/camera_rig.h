// A camera rig: viewpoints that compete by priority, and the output that puts a real camera at the best of them.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

class Camera;

struct Lens {
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 2500;

  static Lens of(const Camera& camera);
};

/// A viewpoint at its object. It draws nothing itself.
class RigViewpoint final : public Component {
 public:
  /// Of equals, the one enabled last is shown.
  int priority = 0;
  Lens lens;
  /// When set, the view is aimed straight at it; otherwise it is turned as the object is.
  Ref<SceneObject> lookAt;

  /// The running viewpoint with the highest priority, or empty.
  static Ref<RigViewpoint> best();
  Pose view() const;

  void onEnable() override;
  void onDisable() override;
};

/// Drives the camera on its object. It cuts to the first viewpoint and eases over to each later one.
class RigOutput final : public Component {
 public:
  float blendSeconds = 2;
  /// Leaves it to the owner to call `update`, after moving the viewpoints.
  bool updatesOnRequest = false;

  /// Counts one frame of game time toward the blend under way.
  void update();
  void onAfterFrame() override;

 private:
  Ref<RigViewpoint> shown_;
  bool hasShown_ = false;
  Pose blendStart_;
  float blendStartFieldOfView_ = 0;
  float blendProgress_ = 1;
};

}  // namespace lumbreck
