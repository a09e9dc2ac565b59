/*
 * Tests pieces of scenery one at a time on a bare engine, without a driving stage: camera places,
 * horns, the map, the level preview, walkers, vehicles, a generated wall and a colour gradient.
 * Each test adds its component under one root object, fills in the fields a scene would normally
 * supply, and runs simulated time or calls the button handlers directly. Several of them check
 * that a component gives back global state such as the time scale and fog.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "game/levels/prefab_level_environment.h"
#include "game/world/events/random_horn_player.h"
#include "game/world/events/route_views.h"
#include "game/world/events/scene_switches.h"
#include "game/world/movers/nav_vehicles.h"
#include "game/world/movers/simple_movers.h"
#include "game/world/movers/spline_wall_generator.h"
#include "game/world/movers/surface_effects.h"
#include "kits/spline/spline.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

class SceneryBehaviour : public EngineTest {
 protected:
  // create returns a reference to an object the scene owns, so the fixture holds it without
  // freeing it.
  SceneObject& root = SceneObject::create("Root");
};

TEST_F(SceneryBehaviour, TheCabPlaceFollowsTheStoredTrainForTrainsOneAndTwoOnly) {
  for (const int stored : {0, 1, 2, 7}) {
    Prefs::setInt("SelectTrain", stored);
    // The seat stays inactive until both places are filled in, because its component acts on them
    // once it starts.
    SceneObject& seat = SceneObject::createInactive("Seat");
    auto& place = seat.add<CabiCameraPos>();
    place.Train1CabinPos = SceneObject::create("First");
    place.Train1CabinPos->setPosition({1, 0, 0});
    place.Train2CabinPos = SceneObject::create("Second");
    place.Train2CabinPos->setPosition({2, 0, 0});
    seat.setActive(true);
    runFrames();
    // Values 1 and 2 move the seat to x = 1 and x = 2; 0 and 7 name no train and leave it at 0.
    EXPECT_EQ(seat.position().x, stored == 1 || stored == 2 ? stored : 0) << stored;
  }
}

TEST_F(SceneryBehaviour, AHornCanBeAskedForByNumberWhileItsPlayerIsOff) {
  root.add<AudioSource>();
  auto& horn = root.add<RandomHornPlayer>();
  horn.setEnabled(false);
  runFrames();
  // With no clips the call must log and return rather than index an empty list.
  horn.playhorn(0);
  EXPECT_TRUE(logged("No horn clips assigned in the inspector on: Root"));
  for (const char* name : {"low", "high"}) {
    horn.hornClips.push_back(std::make_shared<AudioClip>(name, 8000, std::vector<float>(8000, 0.1f)));
  }
  horn.playhorn(1);
  EXPECT_EQ(horn.audioSource->clip, horn.hornClips[1]);
  EXPECT_TRUE(horn.audioSource->isPlaying());
  // Two clips make 0 and 1 the valid numbers; 2 is ignored and the earlier clip stays in place.
  horn.playhorn(2);
  EXPECT_EQ(horn.audioSource->clip, horn.hornClips[1]);
}

TEST_F(SceneryBehaviour, MapGivesBackTheTimeScaleAndFogItFound) {
  auto& map = root.add<FullScreenMapShow>();
  // Loops over pointers to the fields themselves, so each one gets an object of its own.
  for (auto* part :
       {&map.UIPanelsCanvas, &map.UIMapCanvas, &map.MapCamera, &map.DestinationPoint, &map.PlayerArrow, &map.Path}) {
    *part = root.addChild("Part");
  }
  for (const bool fog : {true, false}) {
    RenderSettings::current().fog = fog;
    Time::setScale(0.35f);
    map.MapShowBtn();
    // Pressed twice on purpose: a second save would record the stopped time and the cleared fog,
    // and closing the map would then restore those instead of 0.35 and the real fog.
    map.MapShowBtn();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_FALSE(RenderSettings::current().fog || map.UIPanelsCanvas->isActive());
    map.MapHideBtn();
    EXPECT_EQ(Time::scale(), 0.35f);
    EXPECT_EQ(RenderSettings::current().fog, fog);
  }
}

TEST_F(SceneryBehaviour, PreviewVisitsItsViewsUnlessSkipped) {
  for (const bool skip : {false, true}) {
    auto& preview = root.addChild("Preview").add<review_cameraScript>();
    preview.Camera = root.addChild("Camera", {0, 1, 5});
    preview.RacebtnPanel = root.addChild("Controls");
    preview.SkipPanel = root.addInactiveChild("Skip");
    for (auto& view : preview.views) view.mount = root.addInactiveChild("View", {100, 0, 0});
    // The preview gets a second under way before the skip, so that the skip interrupts a running
    // sequence.
    runSeconds(1);
    if (skip) preview.SkipBtn_Click();
    runSeconds(4.5f);
    EXPECT_EQ(preview.RacebtnPanel->isActive(), skip);
    // At 5.5 s an unskipped preview has its camera attached to the second view; a skipped one has
    // already given the controls back.
    EXPECT_EQ(preview.Camera->parent() == preview.views[1].mount, !skip);
    EXPECT_EQ(preview.SkipPanel->isActive(), !skip);
    runSeconds(6);
    // Both ways end alike, with the controls shown and the camera off.
    EXPECT_TRUE(preview.RacebtnPanel->isActive() && !preview.Camera->isActive());
  }
}

TEST_F(SceneryBehaviour, PedestrianWalksThereAndBack) {
  auto& walker = root.addChild("Ann").add<PedestrianPatrolPingPong>();
  for (const float x : {0.f, 3.f, 6.f}) walker.waypoints.emplace_back(root.addChild("Waypoint", {x, 0, 0}));
  runSeconds(2.5f);
  // The expected order turns round at both ends: after 6 comes 3 again, not a jump to 0.
  for (const float x : {3.f, 6.f, 3.f, 0.f, 3.f}) {
    EXPECT_EQ(walker.object().position().x, x);
    runSeconds(2.95f);
  }
}

TEST_F(SceneryBehaviour, VehicleDrivesItsWaypointsOnTheLevelsSurfaceAndStopsAfterTheLast) {
  auto& level = SceneObject::create("Level").add<PrefabLevelEnvironment>();
  // One large triangle serves as ground. Its long edge follows x + z = 51, so the last waypoint,
  // where the sum is 40, still lies on it.
  level.navMesh = NavSurface::bake({{{{-9, 0, -9}}, {{-9, 0, 60}}, {{60, 0, -9}}}, {0, 1, 2}});
  level.Apply();
  SceneObject& car = root.addChild("Car");
  car.setTag("PBuggy3");
  car.add<BoxCollider>();
  car.add<RigidBody>(Motion::Kinematic);
  auto& agent = car.add<NavAgent>();
  auto& driver = car.add<FollowNav>();
  driver.PathGroup = root.addChild("Path");
  for (const Vec3& point : {Vec3(0, 0, 20), Vec3(20, 0, 20)}) {
    SceneObject& waypoint = driver.PathGroup->addChild("Waypoint", point);
    waypoint.add<SphereCollider>(1.f, Vec3(), Solidity::Trigger);
    waypoint.add<AiWayPointIncrement>();
    waypoint.add<AiWayPointIncrement>();  // counts twice, which takes the index past the end
    // The first waypoint keeps one counter and the last keeps two. The index therefore goes from 0
    // to 1 and then to 3, past the two waypoints, and the driver must treat that as the end.
    if (point.x == 0) waypoint.get<AiWayPointIncrement>()->destroy();
  }
  runSeconds(1);
  EXPECT_LT(length(car.position()), 0.1f);
  agent.speed = 5;
  runSeconds(12);
  EXPECT_LT(distance(car.position(), Vec3(20, 0, 20)), 4);
  // At the end the index is back at 0 with the speed at 0, so the car does not set off on a second
  // round.
  EXPECT_EQ(driver.i, 0);
  EXPECT_EQ(agent.speed, 0);

  level.object().destroy();
  runFrames();
  // The surface leaves with its level, and without it no destination can be accepted.
  EXPECT_FALSE(agent.setDestination({}));
}

TEST_F(SceneryBehaviour, WallFollowsItsSplineAndFacesOutward) {
  Spline::through(root, std::array{Vec3(), Vec3(0, 0, 49)});
  const auto& renderer = root.add<MeshRenderer>();
  root.add<SplineWallGenerator>().GenerateWallMesh();
  const MeshData& wall = renderer.mesh->data();
  // 50 cross-sections of 4 vertices make 200. The 49 stretches between them have 4 sides of 6
  // indices each, 49 × 24 = 1176.
  ASSERT_EQ(wall.vertices.size(), 200U);
  EXPECT_EQ(wall.indices.size(), 1176U);
  // 198 is 4 × 49 + 2, the third vertex of the last section: on the +x side, at the top, at the
  // spline's end.
  EXPECT_LT(distance(wall.vertices[198].position, Vec3(0.25f, 3, 49)), 0.01f);
  EXPECT_NEAR(wall.vertices[198].uv.x, 49, 0.01f);
  // 102 is the same corner in section 25, so its normal must lean towards +x, away from the wall.
  EXPECT_GT(wall.vertices[102].normal.x, 0.5f);
}

TEST_F(SceneryBehaviour, GradientColoursByHeightAndLeavesFlatOrEmptyGraphicsAlone) {
  const auto& gradient = root.add<Gradient1>();
  std::array<OverlayVertex, 3> vertices{{{{0, 0}}, {{0, 25}}, {{0, 100}}}};
  gradient.apply(vertices);
  // A height of 25 out of 100 gives a quarter of 255, which is 63.75 and is cut to 63.
  EXPECT_EQ(vertices[1].color, (Color32{63, 63, 63, 255}));
  // A single vertex has no height range to divide by, so its colour must stay as it was; the empty
  // span must be harmless as well.
  gradient.apply(std::span(vertices).subspan(1, 1));
  gradient.apply({});
  EXPECT_EQ(vertices[1].color.r, 63);
}

}  // namespace
}  // namespace lumbreck
