/*
 * Builds a mesh by carrying the corners of one spline along another, with a separate band of
 * triangles for each edge of the section. After a frame it refreshes the path and compares both
 * splines' versions with those noted at the last rebuild, so an unchanged sweep costs no new mesh.
 */
#include "kits/spline/spline_sweep.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

/// One flat-shaded band of the surface: the section's edge from `left` to `right`, carried through every pose.
void addBand(MeshData& mesh, const std::vector<Pose>& poses, Vec3 left, Vec3 right, Color color) {
  // An edge running towards +x gets a normal towards +y, so corners listed clockwise give normals
  // that point outwards.
  const Vec3 normal = directionOf(cross(kForward, right - left));
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Pose& pose : poses) {
    for (const Vec3& corner : {left, right}) {
      mesh.vertices.push_back({.position = pose.at(corner), .normal = pose.rotation * normal, .color = pack(color)});
    }
  }
  // Vertices lie in pairs, left then right, one pair to a pose. Three poses give six vertices and
  // two quads; the last pair starts none, as no pair follows it.
  for (std::uint32_t near = first; near + 2 < mesh.vertices.size(); near += 2) {
    mesh.indices.insert(mesh.indices.end(), {near, near + 2, near + 1, near + 1, near + 2, near + 3});
  }
}

}  // namespace

void SplineSweep::rebuild() {
  if (!path || !shape) return;
  pathVersion_ = path->version();
  shapeVersion_ = shape->version();

  // Rounding up keeps sections no further apart than asked: 4.5 metres at a spacing of 1 gives 5
  // steps of 0.9. At least one step is needed, since the count is a divisor below.
  const int steps = std::max(1, static_cast<int>(std::ceil(path->length() / metresBetweenSections)));
  // The path answers in the world, but the mesh is drawn in this object's space, so both parts of
  // a pose are converted.
  const Quat intoObject = inverted(object().rotation());
  std::vector<Pose> poses;
  for (int step = 0; step <= steps; ++step) {
    const Pose pose = path->poseAt(path->length() * static_cast<float>(step) / static_cast<float>(steps));
    poses.push_back({object().toLocal(pose.position), intoObject * pose.rotation});
  }

  MeshData mesh;
  const std::vector<Knot>& corners = shape->curve().knots();
  for (int edge = 0; edge < shape->curve().segmentCount(); ++edge) {
    // The remainder leads the last edge of a closed section back to its first corner.
    addBand(mesh, poses, corners[edge].position, corners[(edge + 1) % corners.size()].position, color);
  }
  object().getOrAdd<MeshRenderer>().mesh = std::make_shared<Mesh>(std::move(mesh));
}

void SplineSweep::onAfterFrame() {
  if (!autoRefresh || !path || !shape) return;
  path->refresh();
  if (path->version() != pathVersion_ || shape->version() != shapeVersion_) rebuild();
}

}  // namespace lumbreck
