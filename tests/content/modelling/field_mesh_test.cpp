#include "content/modelling/field_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <utility>

namespace lumbreck {
namespace {

/// The edges that no triangle runs back along.
int openEdgeCount(const MeshData& mesh) {
  std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    edges.emplace(mesh.indices[i], mesh.indices[i % 3 == 2 ? i - 2 : i + 1]);
  }
  return static_cast<int>(std::ranges::count_if(edges, [&](const auto& edge) {
    return !edges.contains({edge.second, edge.first});
  }));
}

TEST(FieldMesh, ARimMakesEachOfItsCornersOnceAndHasNoGapsBetweenItsQuads) {
  MeshData sheet{
      .vertices = {{.position = {0, 0, 0}}, {.position = {0, 0, 1}}, {.position = {1, 0, 1}}, {.position = {1, 0, 0}}},
      .indices = {0, 1, 2, 0, 2, 3}};
  addRim(sheet, [](Vertex& vertex, bool inner) {
    if (inner) vertex.position -= vertex.normal * 0.1f;
  });

  EXPECT_EQ(sheet.vertices.size(), 4U + 2 * 4);
  EXPECT_EQ(sheet.indices.size(), 6U + 4 * 6);
  // The sheet's own edge and the rim's two, which meet the sheet and each other only in position.
  EXPECT_EQ(openEdgeCount(sheet), 3 * 4);
  for (const std::uint32_t index : std::span(sheet.indices).subspan(6)) {
    EXPECT_GE(index, 4U) << "the rim is made of new corners";
  }
}

}  // namespace
}  // namespace lumbreck
