/*
 * Builds whole landscapes from the sample plan and examines the result by geometry: what stands
 * near the tracks, how the ground lies, where the sea and shelters are. Most checks walk along a
 * Course, which turns a distance along the track and an offset into a point and back again. The
 * obstruction and building tests visit all placed meshes, including scattered copies. Others ask
 * the scenery for its ground height or cast rays at it.
 */
#include "content/scenery/scenery.h"

#include <algorithm>

#include "content/scenery/lineside.h"
#include "content/scenery/sample_plan.h"
#include "content/scenery/works/works.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/scatter_renderer.h"
#include "engine/render/renderers/terrain.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using Placements = std::function<void(const MeshRenderer&, const Mat4&)>;

/// Every mesh that is shown, once for each place it is shown in.
void forEachPlacement(SceneObject& root, const Placements& visit) {
  for (const Ref<MeshRenderer>& renderer : root.findAllInTree<MeshRenderer>()) {
    // A scatter renderer shows one mesh in many places, so its own object's matrix says nothing
    // about where the copies are.
    const auto* scatter = dynamic_cast<const ScatterRenderer*>(&*renderer);
    if (!scatter) visit(*renderer, renderer->object().worldMatrix());
    // The condition includes the scatter pointer, so for an ordinary renderer the loop does not
    // run at all.
    for (std::size_t i = 0; scatter && i < scatter->instances().size(); ++i)
      visit(*renderer, scatter->instances()[i].placement);
  }
}

/// The space that a train sweeps, short of the buffer stops.
bool isInGauge(const Course& track, Vec3 point) {
  // Yields nothing if the track is more than 1.6 m away, which is the half width of the space.
  const auto foot = track.nearest(point, 1.6f);
  return foot && foot->along > 1 && foot->along < track.length() - 1 && point.y > foot->height + 0.1f &&
         point.y < foot->height + 4.6f;
}

/// A point on an edge of the mesh that a train would hit.
std::optional<Vec3> obstruction(const Course& track, const Mesh& mesh, const Mat4& placement) {
  const Bounds bounds = mesh.bounds().transformed(placement);
  // A cheap first check: if the track is further from the centre than half the diagonal plus 2 m,
  // no part of the mesh can come within 1.6 m of it.
  if (!track.nearest(bounds.center(), length(onMap(bounds.size())) / 2 + 2)) return std::nullopt;
  const MeshData& data = mesh.data();
  for (std::size_t i = 0; i < data.indices.size(); ++i) {
    const Vec3 from = transformPoint(placement, data.vertices[data.indices[i]].position);
    // The next corner of the same triangle, going round: for i = 5 it is 5 - 2 + 0 = 3.
    const Vec3 to = transformPoint(placement, data.vertices[data.indices[i - i % 3 + (i + 1) % 3]].position);
    // No point of the edge is further from its start than its length, so this leaves out only
    // edges that cannot reach the gauge.
    if (!track.nearest(from, distance(from, to) + 2)) continue;
    // Samples the edge less than 1.5 m apart, so a long beam across the track is found although
    // both its ends are clear. The added 0.1 avoids a division by zero for an edge without length.
    for (const float t : stepsAlong(0, 1, 1.5f / (distance(from, to) + 0.1f))) {
      if (isInGauge(track, lerp(from, to, t))) return lerp(from, to, t);
    }
  }
  return std::nullopt;
}

// The point must be on the same side of all three edges. Either direction is accepted, so the
// winding does not matter, and points on an edge count as inside.
bool isInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [&](Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  const float ab = side(a, b);
  const float bc = side(b, c);
  const float ca = side(c, a);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

class SceneryTest : public EngineTest {
 protected:
  SceneObject& world = SceneObject::create("World");
};

TEST_F(SceneryTest, NothingStandsInTheWayOfATrainInAnyLandscape) {
  // Relies on Port being the last landscape and on the values running on from 0 without gaps; one
  // added after it would not be covered.
  for (int landscape = 0; landscape <= static_cast<int>(Landscape::Port); ++landscape) {
    SCOPED_TRACE(landscape);
    const SceneryPlan plan = samplePlan(static_cast<Landscape>(landscape), landscape);
    const Scenery scenery(world, plan);
    for (const TrackPlan& trackPlan : plan.tracks) {
      const Course track(trackPlan.points);
      forEachPlacement(scenery.root(), [&](const MeshRenderer& renderer, const Mat4& placement) {
        // The sleepers belong to the track itself.
        if (renderer.object().name() == "Sleepers") return;
        const std::optional<Vec3> hit = obstruction(track, *renderer.mesh, placement);
        // The message is put together only on failure, so the empty result is not read when there
        // is no hit.
        EXPECT_FALSE(hit) << renderer.object().path() << " at " << track.nearest(*hit).along;
      });
    }
  }
}

/// Where the driving views ride, beside and above the train, no building may stand: from inside it they show a wall.
TEST_F(SceneryTest, BuildingsStandBehindTheLinesideFenceEvenAroundAYardBesideTheLine) {
  constexpr std::string_view kBuildings[] = {"House",    "Barn",  "Silo",  "Church",    "Windmill", "Water tower",
                                             "Tenement", "Flats", "Tower", "Warehouse", "Factory",  "Tank"};
  for (int landscape = 0; landscape <= static_cast<int>(Landscape::Port); ++landscape) {
    SCOPED_TRACE(landscape);
    SceneryPlan plan = samplePlan(static_cast<Landscape>(landscape), landscape);
    // The yard's middle is 24 m to the left and the yard is 44 m wide, so its near edge lies 24 -
    // 22 = 2 m from the track.
    const Course line(plan.tracks[0].points);
    // As a goods yard lays it out: paved from just beside the track.
    plan.clearAreas.push_back(
        {{line.beside(1350, -24, -kGroundBelowRail), line.poseAt(1350).rotation}, {44, 84}, ClearArea::Ground::Paved});
    // Made once here, not for each building that is visited.
    std::vector<Course> tracks;
    tracks.reserve(plan.tracks.size());
    for (const TrackPlan& track : plan.tracks) tracks.emplace_back(track.points);
    const Scenery scenery(world, plan);
    forEachPlacement(scenery.root(), [&](const MeshRenderer& renderer, const Mat4& placement) {
      if (std::ranges::find(kBuildings, renderer.object().name()) == std::end(kBuildings)) return;
      const Bounds box = renderer.mesh->bounds();
      // The four corners of the floor in order round it, so each one and the next form a wall.
      const Vec3 corners[] = {box.min,
                              {box.max.x, box.min.y, box.min.z},
                              {box.max.x, box.min.y, box.max.z},
                              {box.min.x, box.min.y, box.max.z}};
      for (std::size_t i = 0; i < std::size(corners); ++i) {
        const Vec3 from = transformPoint(placement, corners[i]);
        const Vec3 to = transformPoint(placement, corners[(i + 1) % std::size(corners)]);
        // Steps of at most 2 m along the wall: 0.2 for one of 10 m. Walls under 2 m get a step of
        // 1, which is just their two ends.
        for (const float t : stepsAlong(0, 1, 2 / std::max(distance(from, to), 2.f))) {
          for (const Course& track : tracks) {
            // The search is limited to the margin, so any result at all means that the wall is too
            // close.
            const auto foot = track.nearest(lerp(from, to, t), kFenceMargin);
            ASSERT_FALSE(foot) << renderer.object().path() << " at " << foot->along << ", " << foot->distance
                               << " m off";
          }
        }
      }
    });
  }
}

TEST_F(SceneryTest, TheGroundMeetsTheTrackBedButForBridgesAndTunnels) {
  const SceneryPlan plan = samplePlan(Landscape::Forest, 2);
  const Scenery scenery(world, plan);
  const Course track(plan.tracks[0].points);
  // A negative margin shrinks the stretch and a positive one widens it.
  const auto isWithin = [](const Stretch& stretch, float along, float margin) {
    return along > stretch.from - margin && along < stretch.to + margin;
  };
  for (const float along : stepsAlong(0, track.length(), 5)) {
    SCOPED_TRACE(along);
    // Just beside the sleepers, 2.6 m to the right of the middle of the track.
    const Vec3 edge = track.beside(along, 2.6f);
    const float belowRail = edge.y - scenery.groundHeight(edge);
    // The bridge from 760 to 870 is checked from 780 to 850, and the level ground up to 757 and
    // from 873 on. The slopes in between belong to neither and are not checked.
    if (isWithin(plan.bridges[0], along, -20)) {
      EXPECT_GT(belowRail, 5);
    } else if (isWithin(plan.tunnels[0], along, -8)) {
      // Negative because the hill above the tunnel is higher than the rails.
      EXPECT_LT(belowRail, -9);
    } else if (!isWithin(plan.bridges[0], along, 3) && !isWithin(plan.tunnels[0], along, 0)) {
      EXPECT_NEAR(belowRail, kGroundBelowRail, 0.15f);
    }
  }
}

TEST_F(SceneryTest, GroundThatTheSeaHidesIsLeftOutAndNoOtherIs) {
  const Scenery scenery(world, samplePlan(Landscape::Port, 1));
  std::vector<Bounds> drawnTiles;
  for (const Ref<MeshRenderer>& renderer : world.findChild("Scenery/Ground")->findAllInTree<MeshRenderer>())
    drawnTiles.push_back(renderer->bounds());
  const Ref<MeshRenderer> water = world.findChild("Scenery/Water")->get<MeshRenderer>();
  const MeshData& sea = water->mesh->data();
  const float seaLevel = water->bounds().max.y;
  const auto isUnderWater = [&](Vec2 point) {
    for (std::size_t i = 0; i + 2 < sea.indices.size(); i += 3) {
      // Takes the corners as they are in the mesh, so it holds as long as the water object is
      // neither moved nor turned.
      const auto corner = [&](std::size_t k) { return onMap(sea.vertices[sea.indices[i + k]].position); };
      if (isInTriangle(point, corner(0), corner(1), corner(2))) return true;
    }
    return false;
  };

  int leftOut = 0;
  const Bounds area = water->bounds();
  for (float z = area.min.z; z < area.max.z; z += 40) {
    for (float x = area.min.x; x < area.max.x; x += 40) {
      const Vec2 point(x, z);
      // A point counts as drawn if it lies on the map within the bounds of one of the tiles.
      const bool isDrawn = std::ranges::any_of(drawnTiles, [&](const Bounds& tile) {
        return x >= tile.min.x && x <= tile.max.x && z >= tile.min.z && z <= tile.max.z;
      });
      if (isDrawn) continue;
      ++leftOut;
      SCOPED_TRACE(testing::Message() << x << ", " << z);
      // Being below sea level is not enough, since a hollow inland can be that low too; the
      // water's surface must also cover the point.
      EXPECT_LT(scenery.groundHeight(atHeight(point)), seaLevel);
      EXPECT_TRUE(isUnderWater(point));
    }
  }
  // Without ground left out, the checks in the loop would not have run.
  EXPECT_GT(leftOut, 0);
}

TEST_F(SceneryTest, RaysFindThePlatformAndGroundOfTheRightKind) {
  const SceneryPlan plan = samplePlan(Landscape::Desert, 1);
  const Scenery scenery(world, plan);
  const Course track(plan.tracks[0].points);
  runFrames(2);
  // Starts 25 m above the point and reaches 35 m below it, so it finds the topmost surface on
  // embankments and in hollows alike.
  const auto surfaceUnder = [](Vec3 point) { return Physics::raycast({point + kUp * 25.f, -kUp}, 60).value(); };
  // The line does not climb before 900, so the rail here is at height 0 and the platform's height
  // can be compared directly.
  EXPECT_NEAR(surfaceUnder(track.beside(100, 3)).point.y, kPlatformHeight, 0.05f);
  // On the climb and 18 m to the left, away from the line, where the desert's own ground is
  // expected instead of the track bed.
  const Vec3 sand = track.beside(1050, -18);
  const auto hit = surfaceUnder(sand);
  EXPECT_NEAR(hit.point.y, scenery.groundHeight(sand), 0.1f);
  EXPECT_EQ(hit.collider->object().findInParents<Terrain>()->layerNameAt(sand), "Sand");
}

TEST_F(SceneryTest, RainAndSnowStayOffCoveredPlatformsAndOutOfTunnels) {
  const SceneryPlan plan = samplePlan(Landscape::Desert, 1);
  const Scenery scenery(world, plan);
  const Course track(plan.tracks[0].points);
  const auto isSheltered = [](Vec3 point) {
    return std::ranges::any_of(Scenes::findAll<ParticleShelter>(), [point](const Ref<ParticleShelter>& shelter) {
      // The point is taken into the shelter's own space, so a room that is turned with the curve
      // of the line is tested by its true walls.
      return shelter->room.contains(transformPoint(inverted(shelter->object().worldMatrix()), point));
    });
  };
  // Offsets are positive to the right of the line. The point at 100 is on the platform but near
  // its end, where there is no roof. In the tunnel 7 m up is still inside, while 12 m up is in the
  // open above it.
  struct Place {
    float along, out, up;
    bool sheltered;
  };
  // Millbrook's platform is on the right from 90 to 210, Harrow Cross's on the left; the tunnel runs from 1500.
  for (const Place& place : {Place{150, 5, 3, true},
                             {150, 0, 3, false},
                             {100, 5, 3, false},
                             {2210, -5, 3, true},
                             {1590, 0, 4, true},
                             {1590, 2, 7, true},
                             {1590, 0, 12, false},
                             {1400, 0, 4, false}}) {
    EXPECT_EQ(isSheltered(track.beside(place.along, place.out, place.up)), place.sheltered) << place.along;
  }
}

TEST_F(SceneryTest, TheSameSeedGivesTheSamePlace) {
  const auto fingerprint = [&](std::uint32_t seed) {
    std::vector<Vec3> corners;
    // The temporary scenery lives until the end of this statement, so it still exists during the
    // whole visit.
    forEachPlacement(Scenery(world, samplePlan(Landscape::Farmland, seed)).root(),
                     [&](const MeshRenderer& renderer, const Mat4& placement) {
                       // One corner for each placement is enough to notice a change in place,
                       // number or order.
                       corners.push_back(transformPoint(placement, renderer.mesh->bounds().max));
                     });
    return corners;
  };
  const std::vector<Vec3> first = fingerprint(4);
  EXPECT_TRUE(first == fingerprint(4));
  EXPECT_FALSE(first == fingerprint(7));
}

TEST_F(SceneryTest, ALoweredBarrierLiesAcrossTheCarsLaneAndARaisedOneClearsIt) {
  const BarrierModel barrier = addBarrier(world, {{}, axisAngle(kUp, 90)});
  // The middle of one half of the road, about as high as a car.
  const Vec3 lane(0, 1.05f, -kRoadWidth / 4);
  const auto nearestToLane = [&] {
    // The bounds enclose the arm, so it is at least as far from the lane as they are; a raised arm
    // that passes is truly clear.
    return distance(barrier.arm.get<MeshRenderer>()->bounds().closestPoint(lane), lane);
  };
  EXPECT_GT(nearestToLane(), 1.5f);
  EXPECT_GT(barrier.arm.get<MeshRenderer>()->bounds().max.y, 4);
  // The barrier is built with its arm raised; without a rotation of its own, the arm lies level
  // across the road.
  barrier.arm.setLocalRotation({});
  EXPECT_LT(nearestToLane(), 0.5f);
}

}  // namespace
}  // namespace lumbreck
