// A road car that rides a spline and brakes for whatever is tagged "Traffic" ahead of it.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {
class SplineController;
}

namespace lumbreck::traffic {

/// Sits beside the car's `SplineController`.
class TrafficController final : public Component {
 public:
  /// Takes the brakes off, as soon as the car is no longer `Colliding`.
  void StartMoving();

  void onStart() override;
  void onStep() override;
  void onFrame() override;

  /// What the sensors see, and how far. Their length also sets how briskly the car gathers speed.
  LayerMask layer = kAllLayers;
  float SensorLength = 6;
  /// The middle sensor starts this far from the car's position; the other two are objects.
  Vec3 sensorOrigin;
  Ref<SceneObject> LeftRaycastPosition;
  Ref<SceneObject> RightRaycastPosition;

  float carSpeed = 5.2f;
  float currentSpeed = 0;
  bool ApplyBrakes = false;
  /// Keeps the brakes on.
  bool Colliding = false;
  float delayActiveTime = 3;

  std::vector<Ref<SceneObject>> Wheel;
  std::vector<Ref<SceneObject>> brakeLights;
  bool useBrakeLights = false;
  Ref<SplineController> Spline;

 private:
  void setOff();
  void turnWheels() const;

  float WheelRotatingSpeed = 0;
};

}  // namespace lumbreck::traffic
