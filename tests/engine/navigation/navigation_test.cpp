/*
 * Bakes walkable surfaces from small hand-made meshes and sends an agent across them. A surface
 * counts once it is added to Navigation and stops counting when removed, which setDestination()
 * shows by its result.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using NavigationTest = EngineTest;

void addSlab(MeshData& ground, Vec2 min, Vec2 max) {
  const auto first = static_cast<std::uint32_t>(ground.vertices.size());
  for (const Vec2& corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
    ground.vertices.push_back({{corner.x, 2, corner.y}});
  }
  // Indices are offset by the vertices already there, so slabs can share one mesh; this winding
  // gives a cross product that points up.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) ground.indices.push_back(first + corner);
}

TEST_F(NavigationTest, AgentGoesRoundTheCornerOfItsSurfaceAndStopsAtTheDestination) {
  MeshData ground;
  addSlab(ground, {0, 0}, {6, 30});
  addSlab(ground, {0, 24}, {30, 30});
  const auto surface = NavSurface::bake(ground);
  Navigation::add(surface);
  SceneObject& walker = SceneObject::create("walker");
  walker.setPosition({3, 2, 3});
  NavAgent& agent = walker.add<NavAgent>();

  ASSERT_TRUE(agent.setDestination({27, 2, 27}));
  for (int frame = 0; frame < 900; ++frame) {
    runFrames();
    // The ground is an L with its inner corner at x 6, z 24. A straight line from (3, 3) to (27,
    // 27) would cut that corner and fail here.
    ASSERT_TRUE(walker.position().x < 6 || walker.position().z > 24);
  }
  EXPECT_LT(distance(walker.position(), Vec3(27, 2, 27)), 0.1f);
  EXPECT_GT(walker.forward().x, 0.9f);

  EXPECT_FALSE(agent.setDestination({27, 2, 3}));
  Navigation::remove(surface);
  EXPECT_FALSE(agent.setDestination({3, 2, 3}));
}

TEST_F(NavigationTest, GroundWithNoRoomGivesNoSurface) {
  MeshData ground;
  EXPECT_FALSE(NavSurface::bake(ground));
  addSlab(ground, {0, 0}, {1, 30});
  EXPECT_FALSE(NavSurface::bake(ground));
}

}  // namespace
}  // namespace lumbreck
