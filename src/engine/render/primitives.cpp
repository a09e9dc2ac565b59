/*
 * Builds a shared cube and quad, and appends rectangles to other meshes. `appendRectangle` works
 * out the corners and their normal, and `appendQuad` adds them with their triangles. Faces share
 * no vertices, so the cube has 24 and its edges stay sharp.
 */
#include "engine/render/primitives.h"

#include "engine/core/resources.h"

namespace lumbreck {
namespace {

std::shared_ptr<Mesh> named(const char* name, MeshData data) {
  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->name = name;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> cubeMesh() {
  return Resources::cached<Mesh>("Builtin/Cube", [] {
    MeshData data;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
      // Up must not be parallel to the normal, or the cross product below would be zero and the
      // face would collapse.
      const Vec3 up = normal.y == 0 ? kUp : kForward;
      appendRectangle(data, normal * 0.5f, cross(normal, up) * 0.5f, up * 0.5f);
    }
    return named("Cube", std::move(data));
  });
}

std::shared_ptr<Mesh> quadMesh() {
  return Resources::cached<Mesh>("Builtin/Quad", [] {
    MeshData data;
    appendRectangle(data, {}, kRight * 0.5f, kUp * 0.5f);
    return named("Quad", std::move(data));
  });
}

void appendQuad(MeshData& mesh, const std::array<Vertex, 4>& corners) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
  // Corners must run clockwise seen from the front. After 4 earlier vertices the triangles are 4,
  // 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void appendRectangle(MeshData& mesh, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color32 color, const Rect& uv) {
  // Up comes first so that the normal agrees with the winding of the corners below.
  const Vec3 normal = directionOf(cross(halfUp, halfRight));
  appendQuad(mesh, {{
                       {center - halfRight - halfUp, normal, uv.min, color},
                       {center - halfRight + halfUp, normal, {uv.min.x, uv.max.y}, color},
                       {center + halfRight + halfUp, normal, uv.max, color},
                       {center + halfRight - halfUp, normal, {uv.max.x, uv.min.y}, color},
                   }});
}

}  // namespace lumbreck
