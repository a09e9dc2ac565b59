/*
 * Checks splines by distance travelled: even steps, junctions, inserted points, closed rings and
 * meshes swept along them. The tests build splines from a few points, set controllers on them at a
 * speed of 10, and compare where they end with distances worked out by hand. Time passes either in
 * frames or in one long step through advance(), and both must obey the same rules at points and
 * ends.
 */
#include "kits/spline/spline.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kits/spline/spline_controller.h"
#include "kits/spline/spline_sweep.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

Spline& splineThrough(std::vector<Vec3> points, bool closed = false) {
  return Spline::through(SceneObject::create("Spline"), points, closed);
}

// Starts a runner at the given distance at speed 10, so each second is 10 units. It takes
// junctions unless the caller changes connectionBehavior before time passes.
SplineController& runOn(Spline& spline, float distance, Direction direction = Direction::Forward) {
  auto& controller = SceneObject::create("Runner").add<SplineController>(spline, distance, 10);
  controller.direction = direction;
  controller.connectionBehavior = ConnectionBehavior::TakeConnected;
  return controller;
}

class SplineTest : public EngineTest {
 protected:
  Spline& main = splineThrough({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
};

TEST_F(SplineTest, EqualDistancesAreEqualStepsOnAnUnevenCurve) {
  const Spline& spline = splineThrough({{0, 0, 0}, {0, 0, 10}, {40, 5, 60}, {90, 0, 60}});
  for (float along = 0; along + 1 < spline.length(); along += 1) {
    ASSERT_NEAR(distance(spline.poseAt(along).position, spline.poseAt(along + 1).position), 1, 0.02f) << along;
  }
  // A place 2 units to the side of the curve must still map back to the distance it was taken
  // from.
  const Pose pose = spline.poseAt(47);
  EXPECT_NEAR(spline.nearestDistance(pose.at({2, 0, 0})), 47, 0.1f);
}

TEST_F(SplineTest, AControllerTakesAJunctionInBothDirectionsButNeverTurnsBack) {
  // The branch is drawn toward the main line, so it is run against its own direction.
  Spline& branch = splineThrough({{20, 0, 110}, {3, 0, 70}, {0, 0, 50}});
  SplineConnection::join({main.points()[1], branch.points()[2]});
  // Ten units to the junction at 50 and ten beyond it make the 20 units of two seconds. As the
  // branch ends at the junction, its last ten units are run backward.
  SplineController& outward = runOn(main, 40);
  SplineController& inward = runOn(branch, branch.length() - 10);
  SplineController& trailing = runOn(main, 60, Direction::Backward);
  SplineController& staying = runOn(main, 40);
  staying.connectionBehavior = ConnectionBehavior::StayOnSpline;

  runSeconds(2);

  EXPECT_EQ(outward.spline().get(), &branch);
  EXPECT_EQ(outward.direction, Direction::Backward);
  EXPECT_NEAR(outward.distance(), branch.length() - 10, 0.2f);
  // One comes off the branch and one runs back along the main line from 60. Both head toward lower
  // z and end at 40, since taking the branch from 60 would mean turning back.
  for (const SplineController* backOnMain : {&inward, &trailing}) {
    EXPECT_EQ(backOnMain->spline().get(), &main);
    EXPECT_NEAR(backOnMain->object().position().z, 40, 0.2f);
  }
  EXPECT_NEAR(staying.object().position().z, 60, 0.2f);
}

TEST_F(SplineTest, OneLongStepReportsEveryPointOnceAndStopsAtTheEnd) {
  SplineController& runner = runOn(main, 0);
  std::vector<float> reached;
  runner.controlPointReached.subscribe(
      runner, [&](const ControlPointReached& event) { reached.push_back(std::round(event.point->distance())); });
  // advance() takes seconds, so 30 of them at speed 10 pass both points and the end of a 100 unit
  // line. The second call must report nothing more.
  runner.advance(30);
  runner.advance(30);
  EXPECT_EQ(reached, (std::vector<float>{50, 100}));
  EXPECT_FLOAT_EQ(runner.distance(), main.length());
}

TEST_F(SplineTest, AClosedSplineIsRunRoundEitherWay) {
  Spline& ring = splineThrough({{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 0}}, true);
  for (const Direction direction : {Direction::Forward, Direction::Backward}) {
    SplineController& runner = runOn(ring, 30, direction);
    // Two full laps and 5 units more leave the runner at 35 going forward and at 25 going
    // backward, so the distance has to wrap at both ends.
    runner.advance((2 * ring.length() + 5) / runner.speed());
    EXPECT_NEAR(runner.distance(), 30 + 5 * signOf(direction), 0.01f);
  }
}

TEST_F(SplineTest, APointInsertedAheadOfARunningControllerKeepsTheShapeAndCanBecomeAJunction) {
  Spline& bend = splineThrough({{0, 0, 0}, {10, 0, 50}, {50, 0, 90}});
  SplineController& runner = runOn(bend, 55);
  const Vec3 before = bend.poseAt(55).position;
  const Pose fork = bend.poseAt(70);

  ControlPoint& inserted = bend.insertPointBefore(*bend.points()[2], fork.position);
  Spline& strip = splineThrough({fork.position, fork.at({-10, 0, 40})});
  SplineConnection& connection = SplineConnection::join({strip.points()[0], inserted});

  // The point goes in at about 70, so distance 55 must still mean the same place or the runner
  // would jump.
  EXPECT_LT(distance(bend.poseAt(55).position, before), 0.01f);
  // Twenty units from 55 lead to 75, past the fork at about 70.
  runner.advance(2);
  EXPECT_EQ(runner.spline().get(), &strip);

  connection.disconnect();
  SplineController& later = runOn(bend, 55);
  later.advance(2);
  EXPECT_EQ(later.spline().get(), &bend);
}

TEST_F(SplineTest, ASweptMeshFacesOutwardAndFollowsAMovedPoint) {
  auto& sweep = SceneObject::create("Strip").add<SplineSweep>();
  sweep.path = main;
  sweep.shape = splineThrough({{-1, 0, 0}, {1, 0, 0}});
  runFrames();
  // The mesh has already been built once by now, so the new bounds show that moving a point alone
  // rebuilds it.
  main.points().back()->object().setLocalPosition({0, 0, 130});
  runFrames();

  const Mesh& mesh = *sweep.object().get<MeshRenderer>()->mesh;
  EXPECT_NEAR(mesh.bounds().max.z, 130, 0.01f);
  const auto corner = [&](int index) { return mesh.data().vertices[mesh.data().indices[index]]; };
  // The order of the corners decides which side is drawn, so the first triangle must wind upward,
  // in agreement with its normal.
  EXPECT_GT(cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position).y, 0);
  EXPECT_NEAR(corner(0).normal.y, 1, 0.001f);
}

}  // namespace
}  // namespace lumbreck
