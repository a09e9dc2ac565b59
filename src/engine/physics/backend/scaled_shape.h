// A collider's form at its world scale, as Bullet needs it.
#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace lumbreck {

struct ScaledShape {
  /// Null for a mesh or terrain without triangles.
  std::shared_ptr<btCollisionShape> shape;
  /// From the object's origin to the shape's, along the object's axes.
  Vec3 offset;
  /// The least extent: the shape may move this far between two tests without skipping anything.
  float thickness = kInfinity;
};

ScaledShape buildShape(const ColliderShape& form, Vec3 scale);

}  // namespace lumbreck
