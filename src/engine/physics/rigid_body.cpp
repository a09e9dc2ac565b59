/*
 * Turns pushes on a dynamic body into speed or spin, or adds them to a stored angular impulse.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

// With steps of 0.02 s, 10 N give 0.2 Ns, which `addForce` makes 0.1 units a second for mass 2.
Vec3 impulseOf(Vec3 amount, Push push) { return push == Push::Force ? amount * Time::step() : amount; }

}  // namespace

void RigidBody::addForce(Vec3 force, Push push) {
  if (!isKinematic) velocity += push == Push::SpeedChange ? force : impulseOf(force, push) / mass;
}

void RigidBody::addTorque(Vec3 torque, Push push) {
  if (!isKinematic) (push == Push::SpeedChange ? angularVelocity : angularImpulse_) += impulseOf(torque, push);
}

void RigidBody::addRelativeForce(Vec3 force, Push push) { addForce(object().rotation() * force, push); }

}  // namespace lumbreck
