// The camera that swings from the driver's view to the trackside, looks back at the train, and returns.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Camera;

/// It stands in for the driving camera until its object is destroyed.
class CrossingShot final : public Component {
 public:
  struct Setup {
    /// Where the herd crosses, facing the way the train goes.
    Pose crossing;
    /// Of the camera, from there.
    Vec3 offset;
    float fieldOfView = 0;
  };

  /// Empty when no driving camera is running. `front` is the train's front axle.
  static Ref<CrossingShot> BeginCutsceneCamera(const Setup& setup, Vec3 front);

  /// `weight` is 0 in the driver's view and 1 at the trackside.
  void UpdateCutsceneCamera(Vec3 front, float weight);
  void shake();
  void EndCutsceneCamera();

 private:
  Vec3 ShotPosition() const { return setup_.crossing.at(setup_.offset); }
  Quat ShotTargetRotation(Vec3 front) const;

  Setup setup_;
  Ref<Camera> gameplayCamera;
  Ref<Camera> cutsceneCamera;
  Quat shotRotation;
  double shakeUntil = 0;
};

}  // namespace lumbreck
