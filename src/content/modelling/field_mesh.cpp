/*
 * Meshes a distance function by sampling it on a grid, placing a vertex in each cell that the
 * surface crosses and joining these across the crossed edges. Such a mesh can then be clipped by
 * further fields, given a rim along its open edges, have its normals rebuilt or drop unused
 * vertices. These steps know neighbours by shared vertex indices, not by equal positions, so a
 * duplicated vertex acts as a seam. Below zero is inside; exactly zero counts as outside.
 */
#include "content/modelling/field_mesh.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace lumbreck {
namespace {

using Index = std::uint32_t;
using Cell = glm::ivec3;

constexpr float kGradientStep = 0.0006f;
constexpr int kLongestMarch = 48;
constexpr float kOnSurface = 2e-5f;

std::uint64_t edgeKey(Index from, Index to) { return std::uint64_t{from} << 32 | to; }

template <class Visit>
void forEachCell(Cell from, Cell to, int step, Visit visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(Cell(x, y, z));
    }
  }
}

/// Puts a vertex in each cell of a grid that the surface passes through, and a quad across each edge that it cuts.
class SurfaceNet {
 public:
  // A size of 1 with a cell of 0.3 gives 2 · ceil(1 / 0.6) + 2 = 6 samples, which span 1.5. The
  // grid thus reaches at least half a cell past the bounds on each side.
  SurfaceNet(const Field& field, const Bounds& bounds, float cell)
      : field_(field), cell_(cell), count_(2 * Cell(glm::ceil(bounds.size() / (2 * cell))) + 2) {
    // An even count of samples puts a row of vertices down the middle, where mirrored shapes meet.
    origin_ = bounds.center() - Vec3(count_ - 1) * (cell / 2);
    values_.resize(static_cast<std::size_t>(count_.x) * count_.y * count_.z);
    vertices_.resize(values_.size(), kNoVertex);
  }

  MeshData mesh() {
    sample();
    forEachCell(Cell(1), count_ - 1, 1, [this](Cell at) {
      for (int axis = 0; axis < 3; ++axis) addQuadAcross(at, axis);
    });
    return std::move(mesh_);
  }

 private:
  static constexpr Index kNoVertex = ~Index{0};
  static constexpr int kBlock = 3;

  std::size_t indexOf(Cell at) const { return (static_cast<std::size_t>(at.z) * count_.y + at.y) * count_.x + at.x; }
  Vec3 pointAt(Vec3 at) const { return origin_ + at * cell_; }
  static Cell unit(int axis) { return {axis == 0, axis == 1, axis == 2}; }

  /// A block that is far from the surface needs only its sign.
  void sample() {
    forEachCell(Cell(0), count_, kBlock, [this](Cell block) {
      const float middle = field_(pointAt(block + kBlock / 2));
      // A block's farthest sample is √3, about 1.73, cells from its middle. Beyond 3.5 cells no
      // edge that touches the block can cross the surface, so the copied value is not used to
      // interpolate, as long as the field is close to a true distance.
      const bool isFar = std::abs(middle) > cell_ * (kBlock + 0.5f);
      forEachCell(block, glm::min(block + kBlock, count_), 1,
                  [&](Cell at) { values_[indexOf(at)] = isFar ? middle : field_(pointAt(at)); });
    });
  }

  void addQuadAcross(Cell at, int axis) {
    const bool startsInside = values_[indexOf(at)] < 0;
    if (startsInside == (values_[indexOf(at + unit(axis))] < 0)) return;
    // Swapping the two cross axes with the direction of the crossing keeps each quad facing out of
    // the solid.
    const Cell u = unit((axis + (startsInside ? 1 : 2)) % 3);
    const Cell v = unit((axis + (startsInside ? 2 : 1)) % 3);
    const Index corners[] = {vertexIn(at - u - v), vertexIn(at - v), vertexIn(at), vertexIn(at - u)};
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(corners[corner]);
  }

  // Made on first request, then shared by the quads around it. The mean of the crossings lies a
  // little off a curved surface, so the point is moved along the normal by the field's value
  // there. The clamp limits that move where the field is not a true distance.
  Index vertexIn(Cell at) {
    Index& index = vertices_[indexOf(at)];
    if (index != kNoVertex) return index;
    Vec3 point = pointAt(meanCrossing(at));
    const Vec3 normal = normalOf(field_, point);
    point -= normal * std::clamp(field_(point), -cell_ / 2, cell_ / 2);
    mesh_.vertices.push_back({point, normal});
    return index = static_cast<Index>(mesh_.vertices.size() - 1);
  }

  // Averages the sign changes on the cell's twelve edges; `w` counts them. It is at least 1, since
  // only cells beside a crossed edge are asked for. Values of -0.1 and 0.3 put a crossing at -0.1
  // / -0.4 = 0.25 of the edge.
  Vec3 meanCrossing(Cell at) const {
    Vec4 sum;
    forEachCell(at, at + 2, 1, [&](Cell corner) {
      for (int axis = 0; axis < 3; ++axis) {
        if (corner[axis] != at[axis]) continue;
        const float from = values_[indexOf(corner)];
        const float to = values_[indexOf(corner + unit(axis))];
        if ((from < 0) != (to < 0)) sum += Vec4(Vec3(corner) + Vec3(unit(axis)) * (from / (from - to)), 1);
      }
    });
    return Vec3(sum) / sum.w;
  }

  const Field& field_;
  float cell_;
  Cell count_;
  Vec3 origin_;
  std::vector<float> values_;
  std::vector<Index> vertices_;
  MeshData mesh_;
};

Vertex between(const Vertex& a, const Vertex& b, float t) {
  return {lerp(a.position, b.position, t), directionOf(lerp(a.normal, b.normal, t)), lerp(a.uv, b.uv, t),
          pack(lerp(unpack(a.color), unpack(b.color), t)), a.finish};
}

// With a and b inside and c outside, the walk round a triangle gives a, b, the crossing on bc and
// the one on ca, fanned into two triangles. One corner inside gives a single triangle, none gives
// nothing.
MeshData cut(const MeshData& mesh, const Field& field) {
  MeshData kept;
  std::vector<float> values;
  std::vector<Index> keptIndex;
  for (const Vertex& vertex : mesh.vertices) {
    values.push_back(field(vertex.position));
    keptIndex.push_back(static_cast<Index>(kept.vertices.size()));
    if (values.back() < 0) kept.vertices.push_back(vertex);
  }
  std::unordered_map<std::uint64_t, Index> crossings;
  const auto crossing = [&](Index a, Index b) {
    // Neighbouring triangles run their shared edge in opposite directions. Sorting its ends lets
    // both find the same new vertex, which keeps the cut mesh joined.
    const auto [entry, isNew] = crossings.try_emplace(edgeKey(std::min(a, b), std::max(a, b)), kept.vertices.size());
    if (isNew)
      kept.vertices.push_back(between(mesh.vertices[a], mesh.vertices[b], values[a] / (values[a] - values[b])));
    return entry->second;
  };
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    Index polygon[4];
    int corners = 0;
    for (int side = 0; side < 3; ++side) {
      const Index from = mesh.indices[first + side];
      const Index to = mesh.indices[first + (side + 1) % 3];
      if (values[from] < 0) polygon[corners++] = keptIndex[from];
      if ((values[from] < 0) != (values[to] < 0)) polygon[corners++] = crossing(from, to);
    }
    for (int last = 2; last < corners; ++last)
      kept.indices.insert(kept.indices.end(), {polygon[0], polygon[last - 1], polygon[last]});
  }
  return kept;
}

// An edge is open when no triangle runs it the other way, which relies on neighbours having the
// same winding. Each keeps its triangle's direction, which `addRim` needs to face its quads.
std::vector<std::pair<Index, Index>> openEdgesOf(const MeshData& mesh) {
  const auto edgeAt = [&](std::size_t i) {
    return std::pair(mesh.indices[i], mesh.indices[i % 3 == 2 ? i - 2 : i + 1]);
  };
  std::unordered_set<std::uint64_t> edges(mesh.indices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) edges.insert(edgeKey(edgeAt(i).first, edgeAt(i).second));
  std::vector<std::pair<Index, Index>> open;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (!edges.contains(edgeKey(edgeAt(i).second, edgeAt(i).first))) open.push_back(edgeAt(i));
  }
  return open;
}

}  // namespace

// Four samples at the corners of a tetrahedron are enough: the corners sum to zero, so the field's
// own value cancels and only its slope remains.
Vec3 normalOf(const Field& field, Vec3 point) {
  Vec3 gradient;
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    gradient += corner * field(point + corner * kGradientStep);
  }
  return directionOf(gradient / kGradientStep);
}

// Each step is as long as the field's value, and a negative value steps back. A ray that misses
// still returns a point: wherever it stood after the last step.
Vec3 surfaceAlong(const Field& field, Ray ray) {
  for (int step = 0; step < kLongestMarch; ++step) {
    const float gap = field(ray.origin);
    if (std::abs(gap) < kOnSurface) break;
    ray.origin = ray.at(gap);
  }
  return ray.origin;
}

// An empty region gives minus infinity, so every point counts as inside, just as `trimmed` then
// keeps the whole mesh.
float depthIn(const Region& region, Vec3 point) {
  float depth = -kInfinity;
  for (const Field& field : region) depth = std::max(depth, field(point));
  return depth;
}

MeshData surfaceOf(const Field& field, const Bounds& bounds, float cell) {
  return SurfaceNet(field, bounds, cell).mesh();
}

MeshData trimmed(MeshData mesh, const Region& region) {
  for (const Field& field : region) mesh = cut(mesh, field);
  return mesh;
}

// The near corners are new vertices too, so `finish` can shade them without touching the sheet.
// Both sides start at the edge itself, so the rim has no width until `finish` moves one.
void addRim(MeshData& mesh, const std::function<void(Vertex&, bool inner)>& finish) {
  // The two open edges that meet at a vertex share the rim's corners there.
  std::unordered_map<std::uint64_t, Index> corners;
  const auto cornerAt = [&](Index end, bool inner) {
    const auto [entry, isNew] = corners.try_emplace(std::uint64_t{end} << 1 | inner, mesh.vertices.size());
    if (isNew) {
      Vertex vertex = mesh.vertices[end];
      finish(vertex, inner);
      mesh.vertices.push_back(vertex);
    }
    return entry->second;
  };
  for (const auto& [from, to] : openEdgesOf(mesh)) {
    const std::array<Index, 4> quad{cornerAt(from, false), cornerAt(to, false), cornerAt(from, true),
                                    cornerAt(to, true)};
    // Runs the edge from `to` back to `from`, against the sheet's own triangle, so that the
    // surface faces the same way round the bend.
    for (const int corner : {1, 0, 2, 1, 2, 3}) mesh.indices.push_back(quad[corner]);
  }
}

// The cross product's length is twice the triangle's area, so large triangles outweigh slivers. A
// vertex with no area around it keeps its old normal.
void smoothNormals(MeshData& mesh) {
  std::vector<Vec3> sums(mesh.vertices.size());
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[first + i]].position; };
    const Vec3 area = cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int i = 0; i < 3; ++i) sums[mesh.indices[first + i]] += area;
  }
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (lengthSquared(sums[i]) > 0) mesh.vertices[i].normal = normalize(sums[i]);
  }
}

// Numbers vertices in the order of first use: indices 7, 2, 5, 5, 2, 9 become 0, 1, 2, 2, 1, 3.
MeshData compacted(const MeshData& mesh) {
  constexpr Index kUnused = ~Index{0};
  MeshData kept;
  std::vector<Index> keptIndex(mesh.vertices.size(), kUnused);
  for (const Index index : mesh.indices) {
    if (keptIndex[index] == kUnused) {
      keptIndex[index] = static_cast<Index>(kept.vertices.size());
      kept.vertices.push_back(mesh.vertices[index]);
    }
    kept.indices.push_back(keptIndex[index]);
  }
  return kept;
}

}  // namespace lumbreck
