/*
 * Works out a collider's world box and owning body, and raises its revision whenever its shape or
 * solidity is changed.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

Bounds uncentredBounds(const ColliderShape& shape) {
  if (shape.mesh) return shape.mesh->bounds();
  // `minmax` needs at least one height, so an empty field falls back on the size.
  if (!shape.field || shape.field->heights.empty()) return {-shape.size / 2.f, shape.size / 2.f};
  const HeightField& field = *shape.field;
  const auto [lowest, highest] = std::ranges::minmax(field.heights);
  // Points, not cells, are counted: 5 columns of 2 units span 8.
  const Vec2 extent = Vec2(field.columns - 1, field.rows - 1) * field.cellSize;
  return {{0, lowest, 0}, {extent.x, highest, extent.y}};
}

}  // namespace

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger()) return;
  solidity_ = trigger ? Solidity::Trigger : Solidity::Solid;
  ++revision_;
  SceneChanges::note();
}

Bounds Collider::bounds() const {
  return uncentredBounds(shape_).transformed(object().worldMatrix() * composeMatrix(shape_.center));
}

Ref<RigidBody> Collider::body() const { return object().findInParents<RigidBody>(); }

// The revision goes up before the caller writes through the reference, so take a fresh one for
// each change.
ColliderShape& Collider::reshape() {
  ++revision_;
  SceneChanges::note();
  return shape_;
}

}  // namespace lumbreck
