// Where every running collider stands, in a tree that finds those near a box or a ray.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/backend/scaled_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace lumbreck {

/// One collider's stand-in.
struct Proxy {
  Ref<Collider> collider;
  Ref<RigidBody> body;
  /// Counts up as colliders arrive: the order of everything that must be repeatable.
  std::uint64_t serial = 0;
  ScaledShape form;
  btCollisionObject probe;
  /// Where it stood when touches were last looked for, and whether anything about it has changed since.
  btTransform wayStart;
  bool changed = true;

  Vec3 scale;
  std::uint32_t revision = 0;
  std::uint32_t transformVersion = 0;
  std::uint32_t meshVersion = 0;
  btDbvtNode* leaf = nullptr;

  const btTransform& transform() const { return probe.getWorldTransform(); }
  bool isDynamic() const { return body && !body->isKinematic; }
};

/// Which layers are kept from meeting.
class LayerRules {
 public:
  LayerRules();
  void ignore(int first, int second);
  bool allow(int first, int second) const { return (ignored_[first] & layerBit(second)) == 0; }

 private:
  std::array<LayerMask, 32> ignored_{};
};

class CollisionSpace {
 public:
  /// Solid colliders this close count as touching, so that a resting contact does not flicker.
  static constexpr float kContactGap = 0.03f;

  void add(Collider& collider);
  /// A body has come, so colliders may have a new owner.
  void noteNewBody() { ownersAreStale_ = true; }
  /// Drops the colliders that no longer run and catches up with those that have moved or changed.
  void sync();

  /// Oldest first; those without a shape too.
  const std::vector<std::unique_ptr<Proxy>>& proxies() const { return proxies_; }
  /// Those whose way since the last step comes near `volume`, oldest first.
  std::vector<Proxy*> near(const btDbvtVolume& volume) const;
  /// Nearest first. A `radius` above 0 casts a sphere.
  std::vector<RayHit> cast(const Ray& ray, float radius, float maxDistance, const RayFilter& filter) const;
  Ref<Collider> planarAt(Vec2 point, const RayFilter& filter) const;

 private:
  bool dropIfStopped(Proxy& proxy);
  void refresh(Proxy& proxy);
  void place(Proxy& proxy, bool reshaped);
  void removeLeaf(Proxy& proxy);

  std::vector<std::unique_ptr<Proxy>> proxies_;
  btDbvt tree_;
  std::uint64_t nextSerial_ = 1;
  bool ownersAreStale_ = false;
  /// `SceneChanges::count()` at the last sync, and whether a collider has come since.
  std::optional<std::uint64_t> syncedAt_;
  bool hasNewcomers_ = false;
  /// Those whose shape is a mesh, which can change with no other change to the scenes.
  std::vector<const Proxy*> meshProxies_;
};

}  // namespace lumbreck
