/*
 * Coarsens the triangles of a generated ball and checks how many remain, which way they face and
 * which must survive. The result is a new index list into the unchanged vertices of the mesh, so
 * the helpers take the mesh and an index list separately. The ball is centred on the origin, which
 * makes a point's own position its outward direction.
 */
#include "engine/render/mesh_coarsening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <set>

namespace lumbreck {
namespace {

/// A unit ball of rings and columns, each half in a colour of its own.
MeshData ball(int rings, int columns) {
  MeshData mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float up = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    // Goes up to and including the last column, which repeats the first one's place. Each ring
    // thus has columns + 1 vertices, as the index calculation below assumes: with 16 columns, ring
    // 1 starts at 17.
    for (int column = 0; column <= columns; ++column) {
      const float round = 2 * kPi * static_cast<float>(column) / static_cast<float>(columns);
      // Exactly 0 at the poles, whose vertices all stand on one point.
      const float out = ring == 0 || ring == rings ? 0 : std::sin(up);
      const Vec3 point{out * std::cos(round), std::cos(up), out * std::sin(round)};
      mesh.vertices.push_back({.position = point,
                               .normal = point,
                               .color = point.x < -1e-3f ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}});
    }
  }
  const auto at = [&](int ring, int column) { return static_cast<std::uint32_t>(ring * (columns + 1) + column); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int column = 0; column < columns; ++column) {
      mesh.indices.insert(mesh.indices.end(), {at(ring, column), at(ring, column + 1), at(ring + 1, column + 1),
                                               at(ring, column), at(ring + 1, column + 1), at(ring + 1, column)});
    }
  }
  return mesh;
}

// The cross product of two edges: it points to the side the triangle faces, its length is twice
// the area, and it is zero for a triangle shrunk to a line or point.
Vec3 facing(const MeshData& mesh, const std::vector<std::uint32_t>& indices, std::size_t first) {
  const Vec3 a = mesh.vertices[indices[first]].position;
  return cross(mesh.vertices[indices[first + 1]].position - a, mesh.vertices[indices[first + 2]].position - a);
}

/// Wound so that each triangle faces out, as the coarse ones must too.
MeshData outwardBall(int rings, int columns) {
  MeshData mesh = ball(rings, columns);
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    // Swapping two corners turns the triangle round. The flat ones at the poles give 0 and stay as
    // they are.
    if (dot(facing(mesh, mesh.indices, first), mesh.vertices[mesh.indices[first]].position) < 0)
      std::swap(mesh.indices[first + 1], mesh.indices[first + 2]);
  }
  return mesh;
}

void expectFacingOut(const MeshData& mesh, const std::vector<std::uint32_t>& coarse) {
  for (std::size_t first = 0; first < coarse.size(); first += 3) {
    const Vec3 middle = (mesh.vertices[coarse[first]].position + mesh.vertices[coarse[first + 1]].position +
                         mesh.vertices[coarse[first + 2]].position) /
                        3.f;
    // Strictly above 0, so a coarse triangle without area fails as well.
    EXPECT_GT(dot(facing(mesh, coarse, first), middle), 0) << first;
  }
}

TEST(MeshCoarseningTest, MergesCloseVerticesIntoFewerTrianglesThatStillFaceOut) {
  const MeshData mesh = outwardBall(40, 80);
  const std::vector<std::uint32_t> coarse = coarserTriangles(mesh, 0.25f);
  ASSERT_FALSE(coarse.empty());
  // The full ball has 40 * 80 * 2 = 6400 triangles; fewer than a quarter may remain.
  EXPECT_LT(coarse.size() * 4, mesh.indices.size());
  expectFacingOut(mesh, coarse);
}

TEST(MeshCoarseningTest, MergesAcrossPaintsAndSeamsOnlyForAShadow) {
  MeshData mesh = outwardBall(40, 80);
  // Every vertex on a seam of the picture, as along the strands of hair: what is seen can merge next to nothing.
  for (std::size_t index = 0; index < mesh.vertices.size(); ++index) mesh.vertices[index].uv.x = 0.1f * index;
  const std::vector<std::uint32_t> looks = coarserTriangles(mesh, 0.25f, Likeness::Looks);
  const std::vector<std::uint32_t> shape = coarserTriangles(mesh, 0.25f, Likeness::Shape);
  // No two vertices share a uv, so over half the triangles have to stay when looks count, though
  // the cell size is the same as for the shape.
  EXPECT_GT(looks.size() * 2, mesh.indices.size());
  ASSERT_FALSE(shape.empty());
  EXPECT_LT(shape.size() * 4, mesh.indices.size());
  expectFacingOut(mesh, shape);
}

TEST(MeshCoarseningTest, MergesNoneOfTheVerticesThatItKeeps) {
  const MeshData mesh = outwardBall(40, 80);
  const auto keeps = [](const Vertex& vertex) { return vertex.position.x > 0.5f; };
  const std::vector<std::uint32_t> coarse = coarserTriangles(mesh, 0.25f, Likeness::Looks, keeps);
  // Sorted corners let a triangle be found whichever corner it starts from. This also hides its
  // winding, which expectFacingOut() checks.
  const auto sorted = [](std::array<std::uint32_t, 3> corners) {
    std::ranges::sort(corners);
    return corners;
  };
  std::set<std::array<std::uint32_t, 3>> made;
  for (std::size_t first = 0; first < coarse.size(); first += 3) {
    made.insert(sorted({coarse[first], coarse[first + 1], coarse[first + 2]}));
  }
  std::size_t kept = 0;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const std::array<std::uint32_t, 3> corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
    // A triangle with even one corner outside the kept region may change, so just those with three
    // kept corners are looked for.
    if (!std::ranges::all_of(corners, [&](std::uint32_t index) { return keeps(mesh.vertices[index]); })) continue;
    EXPECT_TRUE(made.contains(sorted(corners))) << first;
    ++kept;
  }
  // Guards against passing because no triangle was compared.
  EXPECT_GT(kept, 100u);
  // The limit is half here, not a quarter, because the kept side retains its full detail.
  EXPECT_LT(coarse.size() * 2, mesh.indices.size());
  expectFacingOut(mesh, coarse);
}

TEST(MeshCoarseningTest, KeepsEveryTriangleWhereNoTwoVerticesShareACell) {
  const MeshData mesh = ball(8, 16);
  const auto hasArea = [&](std::size_t triangle) { return length(facing(mesh, mesh.indices, 3 * triangle)) > 1e-6f; };
  // The rings at the poles shrink to a point, and their triangles show nothing.
  const auto shown = std::ranges::count_if(std::views::iota(std::size_t{0}, mesh.indices.size() / 3), hasArea);
  // Of 8 * 16 * 2 = 256 triangles, 16 at each pole have no area, which leaves 224. Neighbouring
  // vertices are at least 0.14 apart, far more than a cell of 0.01.
  EXPECT_EQ(std::ssize(coarserTriangles(mesh, 0.01f)), 3 * shown);
}

}  // namespace
}  // namespace lumbreck
