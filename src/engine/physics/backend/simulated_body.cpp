/*
 * Carries one rigid body in and out of Bullet's world. beforeStep() takes over the game's changes,
 * updates the compound shape if the colliders changed, and hands speeds, impulses, gravity and
 * wheel forces to the chassis; afterStep() reads speeds and pose back. Three poses tie this
 * together: previous_ and latest_ are the ends of the last step, and shown_ is what the object was
 * last given. An object whose pose differs from shown_ has been moved by the game.
 */
#include "engine/physics/backend/simulated_body.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <algorithm>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/undercarriage.h"

namespace lumbreck {
namespace {

/// Above the rounding noise of world coordinates a few kilometres out.
constexpr float kPlacementTolerance = 0.004f;
/// Units and radians a second under which a body falls asleep.
constexpr float kRestingSpeed = 0.05f;
// Bullet treats a mass of zero as a body that cannot move.
constexpr float kLeastMass = 0.001f;
/// The moment of inertia, per kilogram, of a body without a solid collider.
constexpr float kBareInertia = 1;

// Two rows of the basis are enough, since in a rotation they determine the third.
bool isSamePlacement(const btTransform& a, const btTransform& b) {
  const auto isNear = [](const btVector3& u, const btVector3& v) { return u.distance(v) < kPlacementTolerance; };
  return isNear(a.getOrigin(), b.getOrigin()) && isNear(a.getBasis()[0], b.getBasis()[0]) &&
         isNear(a.getBasis()[1], b.getBasis()[1]);
}

}  // namespace

// The wheels are looked up here once; later steps just drop the ones that are gone. The chassis
// enters the world without parts and gets them at the first beforeStep().
SimulatedBody::SimulatedBody(RigidBody& body, btDynamicsWorld& world)
    : body_(body),
      world_(world),
      wheels_(body.object().findAllInTree<RaycastWheel>()),
      previous_(body.object().pose()),
      latest_(previous_),
      shown_(previous_) {
  chassis_.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  chassis_.setUserIndex(body.object().layer());
  rebuildShape();
}

SimulatedBody::~SimulatedBody() { world_.removeRigidBody(&chassis_); }

void SimulatedBody::beforeStep(const std::vector<const Proxy*>& colliders, const CollisionSpace& space, float seconds) {
  // This has to come first, as setParts() measures the colliders against latest_.
  adoptMovesOfTheGame();
  setParts(colliders);
  previous_ = latest_;
  std::erase_if(wheels_, [](const Ref<RaycastWheel>& wheel) { return !wheel; });
  const bool isDriven = std::ranges::any_of(wheels_, [](const auto& wheel) { return wheel->motorTorque != 0; });
  // afterStep() left both speeds equal to the chassis's, so a difference means that the
  // component's were changed since.
  const bool isPushed = body_->angularImpulse_ != Vec3() ||
                        body_->velocity != fromBullet(chassis_.getLinearVelocity()) ||
                        body_->angularVelocity != fromBullet(chassis_.getAngularVelocity());
  // The exchange stands first so that it runs whatever the other two are; otherwise the flag could
  // linger.
  if (std::exchange(wasMoved_, false) || isDriven || isPushed) chassis_.activate();
  if (!chassis_.isActive()) return;

  applyPushes(seconds);
  if (!wheels_.empty()) Undercarriage(chassis_, body_->object(), seconds).carry(wheels_, space);
}

void SimulatedBody::afterStep() {
  body_->velocity = fromBullet(chassis_.getLinearVelocity());
  body_->angularVelocity = fromBullet(chassis_.getAngularVelocity());
  if (!chassis_.isActive()) return;
  if (!body_->freezeRotation) latest_.rotation = fromBullet(chassis_.getWorldTransform().getRotation());
  // Bullet's position is that of the centre of mass. With that centre at (0, 1, 0), no rotation
  // and the chassis at (3, 5, 0), the object is at (3, 4, 0). The rotation must be updated before
  // this.
  latest_.position = fromBullet(chassis_.getCenterOfMassPosition()) - latest_.rotation * centerOfMass_;
  show(1);
}

void SimulatedBody::show(float fraction) {
  adoptMovesOfTheGame();
  // Without a turn, or at the end of the step, the exact rotation is used, so that a resting body
  // compares equal to shown_ and is not set again.
  const bool turned = previous_.rotation != latest_.rotation && fraction < 1;
  const Pose pose{lerp(previous_.position, latest_.position, fraction),
                  turned ? lerp(previous_.rotation, latest_.rotation, fraction) : latest_.rotation};
  if (pose.position == shown_.position && pose.rotation == shown_.rotation) return;
  body_->object().setPose(pose);
  // Read back instead of copied, because the next comparison is exact and any rounding on the way
  // would pass for a move by the game.
  shown_ = body_->object().pose();
}

void SimulatedBody::adoptMovesOfTheGame() {
  const Pose pose = body_->object().pose();
  const bool moved = pose.position != shown_.position;
  const bool turned = pose.rotation != shown_.rotation;
  // Both ends of the step are set, so the object jumps to its new place instead of gliding there.
  // Position and rotation are adopted separately, which leaves the other one's interpolation
  // alone.
  if (moved) previous_.position = latest_.position = pose.position;
  if (turned) previous_.rotation = latest_.rotation = pose.rotation;
  shown_ = pose;
  // Gathers over several calls of show() until the next beforeStep() takes it.
  wasMoved_ |= moved || turned;
}

void SimulatedBody::setParts(const std::vector<const Proxy*>& colliders) {
  const btTransform frame = toBullet(latest_);
  std::vector<Part> parts;
  parts.reserve(colliders.size());
  for (const Proxy* proxy : colliders) parts.push_back({proxy->form.shape, frame.inverseTimes(proxy->transform())});
  if (!colliders.empty()) chassis_.setFriction(std::sqrt(colliders.front()->collider->friction));
  const auto isSame = [](const Part& a, const Part& b) {
    return a.shape == b.shape && isSamePlacement(a.placement, b.placement);
  };
  // Compared with the parts of the last rebuild, so small shifts that add up beyond the tolerance
  // still cause a new one.
  if (std::ranges::equal(parts, parts_, isSame)) return;
  // The old parts live on in the local until rebuildShape() has replaced the compound that points
  // at their shapes.
  parts_.swap(parts);
  rebuildShape();
}

void SimulatedBody::rebuildShape() {
  world_.removeRigidBody(&chassis_);
  Bounds extent;
  for (const Part& part : parts_) {
    btVector3 min;
    btVector3 max;
    part.shape->getAabb(part.placement, min, max);
    extent.include(Bounds{fromBullet(min), fromBullet(max)});
  }
  centerOfMass_ = extent.isEmpty() ? Vec3() : extent.center();
  if (const std::optional<Vec3>& center = body_->centerOfMass) centerOfMass_ = *center * body_->object().worldScale();

  shape_ = std::make_unique<btCompoundShape>(false);
  for (const Part& part : parts_) {
    // Bullet takes the compound's origin as the centre of mass, so the parts are shifted back by
    // it: one at (0, 1, 0) moves to the origin if the centre is there.
    shape_->addChildShape(toBullet(Pose{-centerOfMass_}) * part.placement, part.shape.get());
  }
  const float mass = std::max(body_->mass, kLeastMass);
  btVector3 inertia = toBullet(Vec3(kBareInertia * mass));
  if (!parts_.empty()) shape_->calculateLocalInertia(mass, inertia);
  chassis_.setCollisionShape(shape_.get());
  chassis_.setMassProps(mass, inertia);
  chassis_.setCenterOfMassTransform(toBullet(Pose{latest_.at(centerOfMass_), latest_.rotation}));
  world_.addRigidBody(&chassis_);
  chassis_.forceActivationState(ACTIVE_TAG);
}

void SimulatedBody::applyPushes(float seconds) {
  RigidBody& body = *body_;
  chassis_.setUserIndex(body.object().layer());
  chassis_.setAngularFactor(body.freezeRotation ? 0 : 1);
  // Dividing slows the body without turning it round, however strong the drag: speed 10 with drag
  // 1 over 0.25 s becomes 8.
  chassis_.setLinearVelocity(toBullet(body.velocity / (1 + body.drag * seconds)));
  chassis_.setAngularVelocity(
      toBullet(body.freezeRotation ? Vec3() : body.angularVelocity / (1 + body.angularDrag * seconds)));
  chassis_.setCenterOfMassTransform(toBullet(Pose{latest_.at(centerOfMass_), latest_.rotation}));
  // Added after the angular speed is set, which would overwrite it, and cleared so that it acts
  // once.
  chassis_.applyTorqueImpulse(toBullet(std::exchange(body.angularImpulse_, {})));
  // Gravity comes ahead of the wheels, so that a braked vehicle holds on a slope.
  if (body.useGravity) chassis_.applyCentralImpulse(toBullet(kGravity * (chassis_.getMass() * seconds)));
}

}  // namespace lumbreck
