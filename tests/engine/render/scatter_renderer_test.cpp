#include "engine/render/renderers/scatter_renderer.h"

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"
#include "engine/render/view/draw_list.h"
#include "support/render_test.h"

namespace lumbreck {
namespace {

using ScatterRendererTest = RenderTest;

/// Of the triangles of a merged mesh, those whose front faces `toward(corner)`.
int facing(const std::vector<DrawBatch>& batches, const std::function<Vec3(Vec3)>& toward) {
  int count = 0;
  for (const DrawBatch& batch : batches) {
    const MeshData& merged = batch.mesh->data();
    for (std::size_t first = 0; first < merged.indices.size(); first += 3) {
      const Vec3 corner = merged.vertices[merged.indices[first]].position;
      const Vec3 front = cross(merged.vertices[merged.indices[first + 1]].position - corner,
                               merged.vertices[merged.indices[first + 2]].position - corner);
      count += dot(front, toward(corner)) > 0;
    }
  }
  return count;
}

int trianglesOf(const std::vector<DrawBatch>& batches) {
  int triangles = 0;
  for (const DrawBatch& batch : batches) triangles += batch.mesh->triangleCount() * batch.instanceCount;
  return triangles;
}

TEST_F(ScatterRendererTest, AStillViewDrawsMergedAllThatFacesTheCameraAndInTheShadowTheSun) {
  Camera& camera = addCamera({7, 9, -12}, {0, 0, 0});
  const Light& sun = addSun(50, 37);
  auto& scatter = SceneObject::create("Boxes").add<ScatterRenderer>(cubeMesh());
  scatter.mergesInStillView = true;
  std::vector<ScatterInstance> boxes;
  for (int at = 0; at < 24; ++at) {
    // Every third is mirrored, and so winds the other way round.
    const Vec3 scale(at % 3 == 0 ? -1.f : 1.f, 1 + 0.1f * static_cast<float>(at), 1);
    const Vec3 place(2.f * static_cast<float>(at % 8) - 7, 0, 2.f * static_cast<float>(at / 8));
    boxes.push_back({composeMatrix(place, axisAngle(kUp, 25.f * static_cast<float>(at)), scale)});
  }
  scatter.setInstances(boxes);

  const Vec3 eye = camera.object().position();
  const Vec3 towardSun = -sun.object().forward();
  int facingEye = 0;
  int facingSun = 0;
  const MeshData& cube = cubeMesh()->data();
  for (const ScatterInstance& box : boxes) {
    const bool mirrored = glm::determinant(glm::mat3(box.placement)) < 0;
    for (std::size_t first = 0; first < cube.indices.size(); first += 3) {
      std::array<Vec3, 3> corners;
      for (int corner = 0; corner < 3; ++corner) {
        corners.at(corner) = transformPoint(box.placement, cube.vertices[cube.indices[first + corner]].position);
      }
      const Vec3 front = cross(corners[1] - corners[0], corners[2] - corners[0]) * (mirrored ? -1.f : 1.f);
      facingEye += dot(front, eye - corners[0]) > 0;
      facingSun += dot(front, towardSun) > 0;
    }
  }
  ASSERT_GT(facingEye, 0);
  ASSERT_GT(facingSun, 0);

  const int all = 24 * cubeMesh()->triangleCount();
  DrawBatches batches = DrawList(View(camera)).batches();
  EXPECT_EQ(trianglesOf(batches.solid), all);
  EXPECT_EQ(trianglesOf(batches.casters), all);
  for (int frame = 0; frame < 20; ++frame) batches = DrawList(View(camera)).batches();
  EXPECT_EQ(trianglesOf(batches.solid), facingEye);
  EXPECT_EQ(trianglesOf(batches.casters), facingSun);
  EXPECT_EQ(facing(batches.solid, [&](Vec3 corner) { return eye - corner; }), facingEye);
  EXPECT_EQ(facing(batches.casters, [&](Vec3) { return towardSun; }), facingSun);
  EXPECT_EQ(batches.solid.size(), 1);

  // Placed anew, or once the camera moves, the boxes are drawn one by one again.
  scatter.setInstances(boxes);
  EXPECT_EQ(trianglesOf(DrawList(View(camera)).batches().solid), all);
  for (int frame = 0; frame < 20; ++frame) batches = DrawList(View(camera)).batches();
  EXPECT_EQ(trianglesOf(batches.solid), facingEye);
  camera.object().setPosition({6.5f, 9, -12});
  camera.object().lookAt({0, 0, 0});
  EXPECT_EQ(trianglesOf(DrawList(View(camera)).batches().solid), all);
}

}  // namespace
}  // namespace lumbreck
