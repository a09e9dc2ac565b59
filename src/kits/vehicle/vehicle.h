// A motor vehicle on sprung wheels, driven by two axes of `Input`, so that one stick is all the controls it needs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class AudioSource;
class RaycastWheel;
class RigidBody;

/// Sits beside a dynamic body. It brakes by itself when the stick is let go, and gets back on its wheels if it falls.
class Vehicle final : public Component {
 public:
  static constexpr std::string_view kSteerAxis = "VehicleSteer";
  static constexpr std::string_view kDriveAxis = "VehicleDrive";
  /// A stick that leans this far along an axis gives all there is, so a diagonal is full speed at full lock.
  static constexpr float kFullLean = 0.7f;

  struct Wheel {
    Ref<RaycastWheel> contact;
    /// Follows the hub, and rolls and steers with it.
    Ref<SceneObject> model;
    float rollDegrees = 0;
  };

  /// Metres a second, negative while backing.
  float speed() const;

  void onWake() override;
  void onStep() override;
  void onAfterFrame() override;
  void onCollisionStay(const Collision& collision) override;

  std::vector<Wheel> wheels;
  /// Where along the vehicle the axle that does not steer lies: at the back of a car, at the front of a forklift.
  float fixedAxleZ = 0;
  float topSpeed = 4.5f;
  float topReverseSpeed = 2.8f;
  /// Metres a second each second.
  float acceleration = 4;
  float braking = 7;
  /// At a crawl and at top speed.
  float tightestRadius = 1.7f;
  float tightestRadiusAtSpeed = 4.2f;
  /// Both may be left empty. The wheel turns about its own y axis.
  Ref<SceneObject> steeringWheel;
  Ref<AudioSource> engineSound;

 private:
  /// The radius of the tightest turn at the present speed.
  float turningRadius() const;
  float pivotZ(bool backing) const;
  void steer(float wanted, bool backing);
  void drive(float throttle);
  void recoverFromFall();

  Ref<RigidBody> body_;
  /// From −1, full lock to the left, to 1.
  float lock_ = 0;
  /// Counts down from the last contact with something solid.
  float scrapeSecondsLeft_ = 0;
  float secondsOverturned_ = 0;
};

}  // namespace lumbreck
