// A sprung wheel of the dynamic body above it, which feels for the ground with a ray.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Its object marks the hub of the vehicle at rest, and faces the way the wheel rolls; the model that spins and steers
/// goes on another object. The springs are tuned from the body's mass, so a vehicle of any weight rests at that height.
class RaycastWheel : public Component {
 public:
  explicit RaycastWheel(float radius = 0.35f) : radius(radius) {}

  bool isGrounded() const { return grounded_; }
  /// Turns a minute, negative when rolling backward.
  float rpm() const { return rpm_; }
  /// Where the suspension holds the hub, in the world.
  Vec3 hubPosition() const;

  float radius;
  /// Degrees, positive to the right.
  float steerAngle = 0;
  /// Newton metres.
  float motorTorque = 0;
  float brakeTorque = 0;
  /// How far the hub can drop from its rest.
  float suspensionTravel = 0.2f;
  float springHertz = 1.8f;
  /// 1 settles without a bounce.
  float springDamping = 0.6f;
  /// The greatest tyre force as a share of the wheel's load.
  float grip = 1.2f;

 private:
  friend class Undercarriage;

  bool grounded_ = false;
  float rpm_ = 0;
  float compression_ = 0;
};

}  // namespace lumbreck
