// A dynamic body while it is in Bullet's world, and the traffic between it and its component.
#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/backend/collision_space.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"

class btDynamicsWorld;

namespace lumbreck {

class SimulatedBody {
 public:
  SimulatedBody(RigidBody& body, btDynamicsWorld& world);
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;
  ~SimulatedBody();

  /// Takes over what the game changed and applies gravity, pushes and wheels.
  void beforeStep(const std::vector<const Proxy*>& colliders, const CollisionSpace& space, float seconds);
  void afterStep();
  /// Puts the object that share of the way through the last step; 1 is where the simulation has it.
  void show(float fraction);

 private:
  struct Part {
    std::shared_ptr<btCollisionShape> shape;
    btTransform placement;
  };

  void adoptMovesOfTheGame();
  void setParts(const std::vector<const Proxy*>& colliders);
  void rebuildShape();
  void applyPushes(float seconds);

  Ref<RigidBody> body_;
  btDynamicsWorld& world_;
  std::vector<Ref<RaycastWheel>> wheels_;
  std::vector<Part> parts_;
  std::unique_ptr<btCompoundShape> shape_;
  btRigidBody chassis_{0, nullptr, nullptr};
  /// Along the object's axes, at world scale.
  Vec3 centerOfMass_;
  Pose previous_;
  Pose latest_;
  Pose shown_;
  bool wasMoved_ = false;
};

}  // namespace lumbreck
