// Bullet's world of dynamic bodies and the solid colliders in their way. Without a dynamic body it does no work.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/backend/collision_space.h"

class btCollisionWorld;

namespace lumbreck {

class SimulatedBody;

class Dynamics {
 public:
  Dynamics(const CollisionSpace& space, const LayerRules& layers);
  Dynamics(const Dynamics&) = delete;
  Dynamics& operator=(const Dynamics&) = delete;
  ~Dynamics();

  btCollisionWorld& world();
  void add(RigidBody& body);
  /// The space must be in sync.
  void step(float seconds);
  /// Puts the dynamic bodies' objects that share of the way through the last step.
  void show(float fraction);

 private:
  struct Bullet;
  class Obstacle;
  struct Entry {
    Ref<RigidBody> body;
    /// Null while the body is kinematic.
    std::unique_ptr<SimulatedBody> simulated;
  };

  bool syncBodies();
  void syncObstacles(const std::vector<const Proxy*>& solids);

  const CollisionSpace& space_;
  std::unique_ptr<Bullet> bullet_;
  std::vector<Entry> entries_;
  /// By their proxies' serials.
  std::map<std::uint64_t, std::unique_ptr<Obstacle>> obstacles_;
};

}  // namespace lumbreck
