#include "engine/render/mesh_coarsening.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace lumbreck {
namespace {

/// Vertices further apart than this in picture coordinates lie on the two sides of a seam.
constexpr float kSeamUv = 0.05f;

/// Which of the six axis directions a normal is nearest: vertices that face apart, as the two sides of a crease or of
/// a thin sheet do, are never merged.
int facingOf(Vec3 normal) {
  const Vec3 size = abs(normal);
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  return 2 * axis + (normal[axis] < 0 ? 1 : 0);
}

/// Nor are vertices of different colours or finishes, which keeps the edges between paints where they were.
int paintOf(const Vertex& vertex) {
  const Color32 color = vertex.color;
  return (color.r << 24) | (color.g << 16) | (color.b << 8) | color.a;
}

int finishOf(const Vertex& vertex) {
  const Finish finish = vertex.finish;
  return (finish.gloss << 24) | (finish.metal << 16) | (finish.glow << 8) | finish.nightGlow;
}

}  // namespace

std::vector<std::uint32_t> coarserTriangles(const MeshData& mesh, float cell, Likeness likeness,
                                            const std::function<bool(const Vertex&)>& keeps) {
  const bool byLooks = likeness == Likeness::Looks;
  using Key = std::array<int, 6>;
  struct Cluster {
    Vec2 uv;
    Vec3 sum{0};
    int count = 0;
    std::uint32_t chosen = 0;
    float chosenDistance = kInfinity;
  };
  std::map<Key, std::vector<std::uint32_t>> clustersOf;
  std::vector<Cluster> clusters;
  std::vector<std::uint32_t> clusterOfVertex(mesh.vertices.size());
  for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
    const Vertex& vertex = mesh.vertices[index];
    if (keeps && keeps(vertex)) {
      clusterOfVertex[index] = static_cast<std::uint32_t>(clusters.size());
      clusters.push_back({.uv = vertex.uv, .sum = vertex.position, .count = 1});
      continue;
    }
    const glm::ivec3 box(floor(vertex.position / cell));
    std::vector<std::uint32_t>& near = clustersOf[{box.x, box.y, box.z, facingOf(vertex.normal),
                                                   byLooks ? paintOf(vertex) : 0, byLooks ? finishOf(vertex) : 0}];
    // Vertices on either side of a seam in the pictures share places but not picture coordinates.
    const auto same = std::ranges::find_if(
        near, [&](std::uint32_t cluster) { return !byLooks || distance(clusters[cluster].uv, vertex.uv) < kSeamUv; });
    const std::uint32_t cluster = same == near.end() ? static_cast<std::uint32_t>(clusters.size()) : *same;
    if (cluster == clusters.size()) {
      near.push_back(cluster);
      clusters.push_back({.uv = vertex.uv});
    }
    clusters[cluster].sum += vertex.position;
    ++clusters[cluster].count;
    clusterOfVertex[index] = cluster;
  }
  for (std::uint32_t index = 0; index < mesh.vertices.size(); ++index) {
    Cluster& cluster = clusters[clusterOfVertex[index]];
    const float away = distance(mesh.vertices[index].position, cluster.sum / static_cast<float>(cluster.count));
    if (away < cluster.chosenDistance) {
      cluster.chosen = index;
      cluster.chosenDistance = away;
    }
  }

  std::vector<std::uint32_t> indices;
  std::set<std::array<std::uint32_t, 3>> kept;
  const auto at = [&](std::uint32_t index) { return mesh.vertices[index].position; };
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    const std::array<std::uint32_t, 3> corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
    std::array<std::uint32_t, 3> merged{};
    for (int corner = 0; corner < 3; ++corner) merged[corner] = clusters[clusterOfVertex[corners[corner]]].chosen;
    if (merged[0] == merged[1] || merged[1] == merged[2] || merged[0] == merged[2]) continue;
    const Vec3 before = cross(at(corners[1]) - at(corners[0]), at(corners[2]) - at(corners[0]));
    const Vec3 after = cross(at(merged[1]) - at(merged[0]), at(merged[2]) - at(merged[0]));
    if (dot(before, after) <= 0) continue;
    // The same triangle, whichever corner it starts from, is kept once.
    const auto lowest = std::ranges::min_element(merged) - merged.begin();
    std::ranges::rotate(merged, merged.begin() + lowest);
    if (!kept.insert(merged).second) continue;
    indices.insert(indices.end(), merged.begin(), merged.end());
  }
  return indices;
}

}  // namespace lumbreck
