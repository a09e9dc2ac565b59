// The springs and tyres of one body's wheels, for one step.
#pragma once

#include <LinearMath/btVector3.h>

#include <vector>

#include "engine/physics/backend/collision_space.h"
#include "engine/physics/raycast_wheel.h"

class btRigidBody;

namespace lumbreck {

class Undercarriage {
 public:
  Undercarriage(btRigidBody& chassis, SceneObject& vehicle, float seconds)
      : chassis_(chassis), vehicle_(vehicle), seconds_(seconds) {}

  /// Gives the chassis the impulses of those wheels.
  void carry(const std::vector<Ref<RaycastWheel>>& wheels, const CollisionSpace& space);

 private:
  /// One direction in which a tyre resists sliding, by at most `limit` newton seconds.
  struct Grip {
    btVector3 arm;
    btVector3 direction;
    float limit = 0;
    float applied = 0;
  };

  void touchGround(RaycastWheel& wheel, const RayHit& ground, float carriedMass);
  void resistSliding();

  btRigidBody& chassis_;
  SceneObject& vehicle_;
  float seconds_;
  std::vector<Grip> grips_;
};

}  // namespace lumbreck
