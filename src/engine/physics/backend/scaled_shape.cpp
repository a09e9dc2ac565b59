/*
 * Turns a collider's form and world scale into a Bullet shape, with its offset from the object and
 * the thickness that sets how finely its movement is tested. buildShape() lets uncentred() pick a
 * builder by kind, then adds the form's own centre to the builder's offset. Scale is worked into
 * the sizes and points, except for terrain, which uses Bullet's local scaling. Forms without
 * usable triangles or heights come back without a shape.
 */
#include "engine/physics/backend/scaled_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/render/mesh.h"

namespace lumbreck {
namespace {

using Kind = ColliderShape::Kind;

// Keeps a form scaled to nothing from having zero thickness, by which Touches::test() divides.
constexpr float kLeastExtent = 0.001f;
constexpr float kHullMargin = 0.005f;
/// Any depth serves a planar shape, as they are all put at z = 0.
constexpr float kPlanarDepth = 2;
constexpr int kUpAxis = 1;

float leastOf(Vec3 v) { return std::min({v.x, v.y, v.z}); }

/// Bullet's concave shapes only point at their data, so the shape's owner holds on to that too.
template <class Shape, class Data>
std::shared_ptr<btCollisionShape> owning(Shape* shape, std::shared_ptr<Data> data) {
  // The deleter holds a copy of data, so the data is still there while the shape is being deleted.
  return {shape, [data](Shape* ended) { delete ended; }};
}

// Bullet takes half extents: a size of 4 x 1 x 2 becomes 2, 0.5 and 1, with a thickness of 1.
ScaledShape box(Vec3 size) { return {std::make_shared<btBoxShape>(toBullet(size / 2.f)), {}, leastOf(size)}; }

ScaledShape sphere(float diameter) { return {std::make_shared<btSphereShape>(diameter / 2), {}, diameter / 2}; }

ScaledShape capsule(Vec3 size) {
  const float diameter = std::max(size.x, size.z);
  return {std::make_shared<btCapsuleShape>(diameter / 2, std::max(size.y - diameter, 0.f)), {}, diameter / 2};
}

ScaledShape hull(const Mesh& mesh, Vec3 scale) {
  auto shape = std::make_shared<btConvexHullShape>();
  // False puts off the bounds. They are worked out once at the end, after the margin, which they
  // include.
  for (const Vertex& vertex : mesh.data().vertices) shape->addPoint(toBullet(vertex.position * scale), false);
  shape->optimizeConvexHull();
  shape->setMargin(kHullMargin);
  shape->recalcLocalAabb();
  return {shape, {}, std::max(leastOf(mesh.bounds().size() * abs(scale)), kLeastExtent)};
}

ScaledShape triangles(const MeshData& mesh, Vec3 scale) {
  auto data = std::make_shared<btTriangleMesh>();
  const auto corner = [&](std::size_t index) { return toBullet(mesh.vertices[mesh.indices[index]].position * scale); };
  // An incomplete last triangle is dropped: 7 indices give 2 triangles. The data must be filled
  // before the shape is made, as its constructor builds the search tree.
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    data->addTriangle(corner(first), corner(first + 1), corner(first + 2));
  }
  return {owning(new btBvhTriangleMeshShape(data.get(), true), data)};
}

ScaledShape terrain(const std::shared_ptr<const HeightField>& field, Vec3 scale) {
  if (!field || field->columns < 2 || field->rows < 2 || std::ssize(field->heights) < field->columns * field->rows) {
    return {};
  }
  const auto [lowest, highest] = std::ranges::minmax(field->heights);
  auto* shape = new btHeightfieldTerrainShape(field->columns, field->rows, field->heights.data(), lowest, highest,
                                              kUpAxis, false);
  const Vec3 cell = Vec3(field->cellSize.x, 1, field->cellSize.y) * scale;
  shape->setLocalScaling(toBullet(cell));
  // Bullet centres a height field on its bounds, and the offset undoes that. With 5 x 5 samples,
  // cells of 10 and heights from 2 to 6, it is (20, 4, 20), which puts the first corner at the
  // object's origin and height 0 at its level.
  return {owning(shape, field), Vec3(field->columns - 1, lowest + highest, field->rows - 1) * cell / 2.f};
}

ScaledShape uncentred(const ColliderShape& form, Vec3 scale) {
  // The primitives are symmetric, so a mirroring scale just loses its sign. Hulls, meshes and
  // terrain get the signed scale.
  const Vec3 size = glm::max(abs(form.size * scale), Vec3(kLeastExtent));
  const bool hasTriangles = form.mesh && form.mesh->triangleCount() > 0;
  switch (form.kind) {
    case Kind::Box: return box(size);
    case Kind::Rect: return box({size.x, size.y, kPlanarDepth});
    case Kind::Sphere:
    // The greatest side counts: a unit sphere scaled by (2, 1, 1) has a diameter of 2.
    case Kind::Circle: return sphere(std::max({size.x, size.y, size.z}));
    case Kind::Capsule: return capsule(size);
    case Kind::Hull: return hasTriangles ? hull(*form.mesh, scale) : ScaledShape{};
    case Kind::Mesh: return hasTriangles ? triangles(form.mesh->data(), scale) : ScaledShape{};
    case Kind::Terrain: return terrain(form.field, scale);
  }
  return {};
}

}  // namespace

ScaledShape buildShape(const ColliderShape& form, Vec3 scale) {
  ScaledShape built = uncentred(form, scale);
  built.offset += form.center * scale;
  return built;
}

}  // namespace lumbreck
