// Colliders: the shapes that rays hit, that block bodies, and that raise the trigger and collision hooks.
//
// Two colliders notice each other when at least one of them belongs to a `RigidBody` (on its object or above it), so
// whatever is moved by hand through triggers needs a kinematic one. The hooks go to both colliders' objects and to
// their bodies' objects. A collider that is switched off or destroyed leaves without an exit hook.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Mesh;
class RigidBody;

/// A grid of heights that starts at its object and runs along +x (columns) and +z (rows).
struct HeightField {
  int columns = 0;
  int rows = 0;
  Vec2 cellSize{1, 1};
  /// Row after row.
  std::vector<float> heights;
};

/// A collider's form, in its object's space.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh, Hull, Terrain, Rect, Circle };

  Kind kind = Kind::Box;
  Vec3 center;
  /// The full extents; for a round shape x is the diameter.
  Vec3 size{1};
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const HeightField> field;

  bool isPlanar() const { return kind == Kind::Rect || kind == Kind::Circle; }
  bool isConcave() const { return kind == Kind::Mesh || kind == Kind::Terrain; }
};

/// A trigger blocks nothing and raises the trigger hooks; a solid collider raises the collision hooks.
enum class Solidity { Solid, Trigger };

class Collider : public Component {
 public:
  bool isTrigger() const { return solidity_ == Solidity::Trigger; }
  void setTrigger(bool trigger);
  Vec3 center() const { return shape_.center; }
  void setCenter(Vec3 center) { reshape().center = center; }
  const ColliderShape& shape() const { return shape_; }
  /// The box around it, in the world.
  Bounds bounds() const;
  /// The body it belongs to, or empty when it is part of the static world.
  Ref<RigidBody> body() const;

  void onEnable() override;

  float friction = 0.6f;

 protected:
  Collider(ColliderShape shape, Solidity solidity) : shape_(std::move(shape)), solidity_(solidity) {}
  ColliderShape& reshape();

 private:
  friend class CollisionSpace;

  ColliderShape shape_;
  Solidity solidity_;
  std::uint32_t revision_ = 0;
  NotCopied<bool> inSpace_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}, Solidity solidity = Solidity::Solid)
      : Collider({ColliderShape::Kind::Box, center, size}, solidity) {}

  Vec3 size() const { return shape().size; }
  void setSize(Vec3 size) { reshape().size = size; }
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}, Solidity solidity = Solidity::Solid)
      : Collider({ColliderShape::Kind::Sphere, center, Vec3(2 * radius)}, solidity) {}

  float radius() const { return shape().size.x / 2; }
};

/// Stands along its object's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Solidity solidity = Solidity::Solid)
      : Collider({ColliderShape::Kind::Capsule, center, {2 * radius, height, 2 * radius}}, solidity) {}

  float radius() const { return shape().size.x / 2; }
  float height() const { return shape().size.y; }
  void setHeight(float height) { reshape().size.y = height; }
};

/// The mesh's own triangles, which follow its changes. It cannot be part of a dynamic body, and a kinematic body's
/// solid colliders pass through it unnoticed.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = {}, Solidity solidity = Solidity::Solid)
      : Collider({.kind = ColliderShape::Kind::Mesh, .mesh = std::move(mesh)}, solidity) {}
};

/// The convex hull of a mesh.
class HullCollider : public Collider {
 public:
  explicit HullCollider(std::shared_ptr<const Mesh> mesh, Solidity solidity = Solidity::Solid)
      : Collider({.kind = ColliderShape::Kind::Hull, .mesh = std::move(mesh)}, solidity) {}
};

/// Ground for rays, wheels and dynamic bodies. Triggers and kinematic bodies do not notice it.
class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(std::shared_ptr<const HeightField> field)
      : Collider({.kind = ColliderShape::Kind::Terrain, .field = std::move(field)}, Solidity::Solid) {}
};

// The planar colliders lie in the x-y plane whatever their depth. They meet only each other and
// `Physics::colliderAt`, and block nothing.

class RectCollider : public Collider {
 public:
  explicit RectCollider(Vec2 size = Vec2(1), Vec2 center = {}, Solidity solidity = Solidity::Solid)
      : Collider({ColliderShape::Kind::Rect, Vec3(center, 0), Vec3(size, 0)}, solidity) {}
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 center = {}, Solidity solidity = Solidity::Solid)
      : Collider({ColliderShape::Kind::Circle, Vec3(center, 0), {2 * radius, 2 * radius, 0}}, solidity) {}
};

struct ContactPoint {
  Vec3 position;
  /// Away from the other collider.
  Vec3 normal;
};

/// What the collision hooks are told.
struct Collision {
  Collider& other;
  /// At least one, except on exit.
  std::vector<ContactPoint> contacts;
};

}  // namespace lumbreck
