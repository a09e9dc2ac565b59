// Turns a car's wheels by how far the car has moved, and works a steam engine's rods and smoke.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class ParticleSystem;

class RunningGear final : public Component {
 public:
  /// After whatever moves the car.
  static constexpr int kExecutionOrder = 100;

  struct Wheel {
    Ref<SceneObject> axle;
    float radius = 1;
  };
  /// The coupling rod joins the cranks of all the driving wheels; the main rod runs from one crank to the piston.
  struct Rods {
    Ref<SceneObject> coupling;
    Ref<SceneObject> main;
    /// Its cranks lead the rods, however it is turned.
    Ref<SceneObject> drivingWheel;
    Vec3 rearAxle;
    Vec3 drivenAxle;
    float crankRadius = 0;
    float mainLength = 1;
  };

  void rollBy(float metres);
  /// Gives the wheels to something else that turns them. The rods then follow their driving wheel as it is turned.
  std::vector<Ref<SceneObject>> handOverWheels();

  std::vector<Wheel> wheels;
  Rods rods;
  Ref<ParticleSystem> smoke;

 private:
  void onEnable() override { lastPosition_ = object().position(); }
  void onAfterFrame() override;
  Quat turnOf(float radius) const;
  void placeRods();

  Vec3 lastPosition_;
  double travelled_ = 0;
};

}  // namespace lumbreck
