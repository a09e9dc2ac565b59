#include "engine/physics/backend/undercarriage.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/backend/bullet_maths.h"

namespace lumbreck {
namespace {

constexpr int kGripPasses = 4;
constexpr float kRollingResistance = 0.015f;
/// Tyre forces act this share of the way down from the centre of mass, so that vehicles lean but do not roll over.
constexpr float kLeanShare = 0.3f;
constexpr float kSecondsPerMinute = 60;

}  // namespace

void Undercarriage::carry(const std::vector<Ref<RaycastWheel>>& wheels, const CollisionSpace& space) {
  const RayFilter filter{.layers = kTangibleLayers, .hitsTriggers = false, .ignoring = vehicle_};
  const float carriedMass = chassis_.getMass() / static_cast<float>(wheels.size());
  for (const Ref<RaycastWheel>& wheel : wheels) {
    // The ray starts at the top of the tyre, so that it still finds the ground after a hard landing.
    const Pose hub = wheel->object().pose();
    const Ray down{hub.at({0, wheel->radius, 0}), -hub.up()};
    const std::vector<RayHit> hits = space.cast(down, 0, 2 * wheel->radius + wheel->suspensionTravel, filter);
    wheel->grounded_ = !hits.empty();
    wheel->compression_ = hits.empty() ? -wheel->suspensionTravel : 2 * wheel->radius - hits.front().distance;
    if (wheel->grounded_) touchGround(*wheel, hits.front(), carriedMass);
  }
  resistSliding();
}

void Undercarriage::touchGround(RaycastWheel& wheel, const RayHit& ground, float carriedMass) {
  const btVector3 normal = toBullet(ground.normal);
  const btVector3 arm = toBullet(ground.point) - chassis_.getCenterOfMassPosition();
  // The speed the last step left, so that every wheel sees the same one whichever pushes first.
  const btVector3 velocity =
      chassis_.getInterpolationLinearVelocity() + chassis_.getInterpolationAngularVelocity().cross(arm);

  const float rate = kTau * wheel.springHertz;
  const float lift =
      -kGravity.y + square(rate) * wheel.compression_ - 2 * wheel.springDamping * rate * velocity.dot(normal);
  const float load = std::max(lift, 0.f) * carriedMass * seconds_;
  chassis_.applyImpulse(normal * load, arm);

  const Vec3 axle = wheel.object().rotation() * (axisAngle(kUp, wheel.steerAngle) * kRight);
  const btVector3 ahead = toBullet(directionOf(cross(axle, ground.normal)));
  const btVector3 gripArm = arm - normal * arm.dot(normal) * (1 - kLeanShare);
  const float traction = wheel.grip * load;
  const float toImpulse = seconds_ / wheel.radius;
  // Brake and motor meet at the hub; only what is left of either reaches the road.
  const float motor = moveTowards(wheel.motorTorque, 0, wheel.brakeTorque);
  const float brake = moveTowards(wheel.brakeTorque, 0, std::abs(wheel.motorTorque));
  chassis_.applyImpulse(ahead * std::clamp(motor * toImpulse, -traction, traction), gripArm);
  grips_.push_back({gripArm, normal.cross(ahead), traction});
  grips_.push_back({gripArm, ahead, std::min(brake * toImpulse + kRollingResistance * load, traction)});
  wheel.rpm_ = velocity.dot(ahead) / (kTau * wheel.radius) * kSecondsPerMinute;
}

void Undercarriage::resistSliding() {
  for (int pass = 0; pass < kGripPasses; ++pass) {
    for (Grip& grip : grips_) {
      const float slide = chassis_.getVelocityInLocalPoint(grip.arm).dot(grip.direction);
      const float give =
          chassis_.computeImpulseDenominator(chassis_.getCenterOfMassPosition() + grip.arm, grip.direction);
      const float total = std::clamp(grip.applied - slide / give, -grip.limit, grip.limit);
      chassis_.applyImpulse(grip.direction * (total - grip.applied), grip.arm);
      grip.applied = total;
    }
  }
}

}  // namespace lumbreck
