// Soft shapes: solids described by their distance to a point, meshed, and cut along other such functions.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace lumbreck {

/// About the distance to a surface; negative inside.
using Field = std::function<float(Vec3)>;
/// Where all of the fields are negative. Cutting by each in turn keeps the corners between them sharp.
using Region = std::vector<Field>;

inline float toSphere(Vec3 point, Vec3 center, float radius) { return distance(point, center) - radius; }

inline float toEllipsoid(Vec3 point, Vec3 center, Vec3 radii) {
  const Vec3 scaled = (point - center) / radii;
  const float reach = length(scaled);
  return reach < 1e-4f ? -radii.x : reach * (reach - 1) / length(scaled / radii);
}

/// A rod with round ends whose radius changes along it.
inline float toLimb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
  const float along = clamp01(dot(point - from, to - from) / lengthSquared(to - from));
  return distance(point, lerp(from, to, along)) - lerp(fromRadius, toRadius, along);
}

/// Joins two solids with a fillet about `softness` wide.
inline float joined(float a, float b, float softness) {
  const float overlap = std::max(softness - std::abs(a - b), 0.f) / softness;
  return std::min(a, b) - overlap * overlap * softness / 4;
}
inline float carved(float solid, float hollow, float softness) { return -joined(-solid, hollow, softness); }

Vec3 normalOf(const Field& field, Vec3 point);
/// Where a ray from outside first meets the surface.
Vec3 surfaceAlong(const Field& field, Ray ray);
/// Negative inside all of the region.
float depthIn(const Region& region, Vec3 point);

/// The surface within `bounds`, in triangles about `cell` across. It is open where it leaves them.
MeshData surfaceOf(const Field& field, const Bounds& bounds, float cell);
/// The part of a rigid mesh that lies in the region.
MeshData trimmed(MeshData mesh, const Region& region);
/// Turns the open edges inward, against their normals, so that a sheet seems to have thickness. `finish` is given each
/// new vertex, and whether it is at the far side, to move and shade it.
void addRim(MeshData& mesh, const std::function<void(Vertex&, bool inner)>& finish);
/// From the triangles that share each vertex.
void smoothNormals(MeshData& mesh);
/// Without the vertices that no triangle uses, for a rigid mesh.
MeshData compacted(const MeshData& mesh);

}  // namespace lumbreck
