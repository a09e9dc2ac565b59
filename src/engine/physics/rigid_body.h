// A body made of the colliders on its object and below it: moved by the simulation, or by hand when kinematic.
#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

enum class Motion { Dynamic, Kinematic };

enum class Push {
  /// Newtons (or newton metres) for the length of one physics step.
  Force,
  /// Newton seconds.
  Impulse,
  /// A change of speed (or spin) whatever the mass.
  SpeedChange
};

/// Setting the object's position or rotation teleports a dynamic body. Between steps its object is shown part of the
/// way from the last step but one to the last, so that it moves smoothly at any frame rate.
class RigidBody : public Component {
 public:
  explicit RigidBody(Motion motion = Motion::Dynamic, float mass = 1)
      : isKinematic(motion == Motion::Kinematic), mass(mass) {}

  /// Along and about the world's axes. A kinematic body ignores them.
  void addForce(Vec3 force, Push push = Push::Force);
  void addTorque(Vec3 torque, Push push = Push::Force);
  /// Along the object's own axes.
  void addRelativeForce(Vec3 force, Push push = Push::Force);

  void onEnable() override;

  bool isKinematic;
  /// Kilograms.
  float mass;
  bool useGravity = true;
  /// Only the game turns it: a walking character.
  bool freezeRotation = false;
  /// The share of speed and of spin lost in a second, roughly.
  float drag = 0;
  float angularDrag = 0.05f;
  /// In the object's space; the middle of the colliders when not given.
  std::optional<Vec3> centerOfMass;
  /// Units and radians a second; zero while kinematic.
  Vec3 velocity;
  Vec3 angularVelocity;

 private:
  friend class Dynamics;
  friend class SimulatedBody;

  Vec3 angularImpulse_;
  NotCopied<bool> inWorld_;
};

}  // namespace lumbreck
