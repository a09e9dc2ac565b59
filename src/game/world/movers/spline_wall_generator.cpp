/*
 * Sweeps a rectangle along the spline and joins each cross-section to the next into a mesh in the
 * object's own space. The sections come first, four corners each in a fixed order, because the
 * joining finds its vertices by that count alone.
 */
#include "game/world/movers/spline_wall_generator.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr std::uint32_t kCorners = 4;

void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 origin = mesh.vertices[a].position;
  // The cross product's length is twice the triangle's area, so larger triangles weigh more in the
  // normals summed at shared corners.
  const Vec3 facing = cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
  for (const std::uint32_t corner : {a, b, c}) {
    mesh.indices.push_back(corner);
    mesh.vertices[corner].normal += facing;
  }
}

void joinSections(MeshData& mesh) {
  for (std::uint32_t near = 0; near + kCorners < mesh.vertices.size(); near += kCorners) {
    const std::uint32_t far = near + kCorners;
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
      // Wraps from the last corner to the first, closing the wall all round; its two ends stay
      // open. In the first stretch, corner 3 gives triangles 3, 0, 7 and 7, 0, 4.
      const std::uint32_t next = (corner + 1) % kCorners;
      addTriangle(mesh, near + corner, near + next, far + corner);
      addTriangle(mesh, far + corner, near + next, far + next);
    }
  }
  for (Vertex& vertex : mesh.vertices) vertex.normal = directionOf(vertex.normal);
}

}  // namespace

void SplineWallGenerator::GenerateWallMesh() const {
  const Spline& spline = *object().get<Spline>();
  const Quat toLocal = inverted(object().rotation());
  // One section would make the division below 0 by 0.
  const int sections = std::max(resolution, 2);
  MeshData mesh;
  for (int section = 0; section < sections; ++section) {
    const float along = static_cast<float>(section) / static_cast<float>(sections - 1);
    const Vec3 foot = object().toLocal(spline.position(along));
    const Vec3 up = toLocal * spline.up(along);
    const Vec3 side = directionOf(cross(up, toLocal * spline.tangent(along))) * (wallThickness / 2);
    const Vec3 top = foot + up * wallHeight;
    // Follows the real length, so a longer wall repeats the texture rather than stretching it: 20
    // units at a tiling of 0.5 run from 0 to 10.
    const float u = spline.length() * along * textureTiling;
    mesh.vertices.push_back({foot - side, {}, {u, 0}});
    mesh.vertices.push_back({foot + side, {}, {u, 0}});
    mesh.vertices.push_back({top + side, {}, {u, 1}});
    mesh.vertices.push_back({top - side, {}, {u, 1}});
  }
  joinSections(mesh);
  object().get<MeshRenderer>()->mesh = std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace lumbreck
