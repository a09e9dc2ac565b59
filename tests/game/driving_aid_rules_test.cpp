/*
 * Checks the calculations behind the driving aids with numbers that can be followed by hand: when
 * to brake, whether a junction can still be taken, how far a zone lies along the route, and how to
 * slow for crossing animals. Most tests call a function with plain values; the route tests first
 * lay two joined lines. The crossing test plays its plan through in small time steps instead of
 * comparing the plan's numbers.
 */
#include "engine/scene/scene_object.h"
#include "game/missions/wildlife/crossing_plan.h"
#include "game/missions/wildlife/ground_probe.h"
#include "game/train/aids/junction_forecast.h"
#include "game/train/aids/route_search.h"
#include "game/train/aids/stop_approach.h"
#include "kits/spline/spline.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

TEST(StopApproachTest, TheMomentToBrakeComesAQuarterSecondBeforeTheLastOne) {
  const auto withGreenMiddleAt = [](float middle, float speed) {
    // The green middle lies 10 past the nearer end and 30 short of the farther one, so it isn't
    // halfway.
    return StopApproach(middle + 30, middle - 10, speed);
  };
  // A quarter second at 20 covers 5, which leaves 50 of the 55: the way 20 needs to stop at a
  // deceleration of 4, as 20² / (2 × 4) = 50.
  EXPECT_TRUE(withGreenMiddleAt(55, 20).isTimeToBrake());
  EXPECT_FALSE(withGreenMiddleAt(56, 20).isTimeToBrake());
  // At speed 1 a quarter second covers 0.25, more than the 0.1 left, yet no prompt is due.
  EXPECT_FALSE(withGreenMiddleAt(0.1f, 1).isTimeToBrake());
  EXPECT_FALSE(withGreenMiddleAt(-1, 20).isTimeToBrake());
}

TEST(JunctionForecastTest, AWrongChoiceCanBeMendedUntilItsWindowCloses) {
  using enum JunctionForecast;
  using enum JunctionSide;
  // With 1 and Right wanted, a wrong side at 1 can still be changed. At 2 it depends on the last
  // value, at 3 not even that helps, and a first value of true settles it as taken.
  const std::pair<JunctionState, JunctionForecast> cases[] = {
      {{false, 1, Right, false}, Taken},        {{false, 1, Left, false}, MissedForNow},
      {{false, 2, Left, true}, MissedForNow},   {{false, 2, Right, false}, MissedForGood},
      {{false, 3, Right, true}, MissedForGood}, {{true, 2, Left, false}, Taken}};
  for (const auto& [state, forecast] : cases) EXPECT_EQ(forecastFor({1, Right}, state), forecast);
}

/// A main line of 200 m with a switch at 100, where a branch leaves that was laid from its far end.
class RouteSearchTest : public EngineTest {
 protected:
  static Spline& line(std::initializer_list<Vec3> points) {
    Spline& spline = Spline::through(SceneObject::create("Line"), std::vector(points));
    // Straight pieces make the distances below plain geometry.
    spline.setInterpolation(Interpolation::Linear);
    return spline;
  }

  RouteSearchTest() { SplineConnection::join({trunk.points()[1], branch.points()[1]}); }

  std::vector<ZoneOnSpline> zone(Vec3 a, Vec3 b) { return locateZone(std::vector<Ref<Spline>>{trunk, branch}, a, b); }

  Spline& trunk = line({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
  Spline& branch = line({{60, 0, 180}, {0, 0, 100}});
  JunctionSwitch& points = trunk.points()[1]->object().add<JunctionSwitch>();
};

TEST_F(RouteSearchTest, AZoneOnABranchIsMeasuredOnlyThroughASwitchThatIsOn) {
  const std::vector<ZoneOnSpline> onBranch = zone({30, 0, 140}, {48, 0, 164});
  // The switch is off at first, so the branch can't be reached.
  EXPECT_FALSE(routeDistances({trunk, 20}, onBranch));
  points.useJunction = true;
  const std::optional<ZoneEnds> ends = routeDistances({trunk, 20}, onBranch);
  ASSERT_TRUE(ends);
  // 80 to the switch, then 50 along the branch, as 30 and 40 across and along make 50. The other
  // end is 80 along it, which gives 160.
  EXPECT_NEAR(ends->a, 130, 0.1f);
  EXPECT_NEAR(ends->b, 160, 0.1f);
  // From 110 the switch already lies behind.
  EXPECT_FALSE(routeDistances({trunk, 110}, onBranch));
}

TEST_F(RouteSearchTest, AZoneThatWasOverrunIsMeasuredForSixtyMetres) {
  const std::vector<ZoneOnSpline> onTrunk = zone({0, 0, 10}, {0, 0, 40});
  // 40 - 99 = -59 is still measured; from 101 it would be -61, past the limit.
  EXPECT_NEAR(routeDistances({trunk, 99}, onTrunk).value().b, -59, 0.1f);
  EXPECT_FALSE(routeDistances({trunk, 101}, onTrunk));
}

TEST_F(RouteSearchTest, TheWalkTurnsOffWhereItIsToldToAndFollowsAPlainJoint) {
  const auto always = [](ControlPoint&, float) { return true; };
  const auto never = [](ControlPoint&, float) { return false; };
  EXPECT_NEAR(walkRoute({trunk, 60}, 70, never).at(0).to, 130, 0.1f);

  const std::vector<RouteSegment> turning = walkRoute({trunk, 60}, 70, always);
  ASSERT_EQ(turning.size(), 2U);
  EXPECT_EQ(turning[1].from.dir, Direction::Backward);
  // 40 of the 70 lead to the switch. The other 30 run backward from the branch's end at 100, down
  // to 70.
  EXPECT_NEAR(turning[1].to, 70, 0.1f);

  // 20 lead to the joint and 30 remain. The branch arrives heading toward lower z, so the walk
  // goes on down the main line from 100 to 70, although `never` refuses turns.
  EXPECT_NEAR(walkRoute({branch, 80}, 50, never).at(1).to, 70, 0.1f);
}

TEST(CrossingPlanTest, Kinematics) {
  // Unbraked, 20 covers 40 in two seconds. Saving 10 takes a deceleration of 5, as 5 × 2² / 2 =
  // 10.
  EXPECT_FLOAT_EQ(RequiredDecel(20, 30, 2), 5);
  // Here the train has to stop within the 10, so the stopping way decides: 20² / (2 × 10) = 20.
  EXPECT_FLOAT_EQ(RequiredDecel(20, 10, 2), 20);
  EXPECT_EQ(RequiredDecel(20, 50, 2), 0);
  EXPECT_EQ(RequiredDecel(20, 0, 2), kInfinity);
  // Braking at 7 to 13.48 takes 0.93 s and 15.6 m; holding that speed for the remaining 1.07 s
  // adds 14.4, 30 in all.
  EXPECT_NEAR(MaxSpeedToCover(20, 7, 30, 2), 13.48f, 0.01f);
}

TEST(CrossingPlanTest, TheTrainIsHeldBackUntilTheHerdIsAcrossUnlessAHitIsPlanned) {
  const HerdFormation formation;
  const std::array herd{formation.DangerSlot(0), formation.DangerSlot(1), formation.DangerSlot(2)};
  CrossingTerms terms{.trainSpeed = 20, .runSpeed = 4.5f, .pathHalfWidth = 1.7f, .leastDecel = 7, .greatestDecel = 35};
  // Takes `terms` by reference, so each call plans with the values set just before it.
  const auto isAnyHit = [&] {
    const BrakePlan plan = PlanCrossing(herd, terms);
    for (float time = 0; time < 6; time += 0.01f) {
      // Without a cap the train keeps its 20, and the formula then describes an unbraked run.
      const float front = DistanceIn(20, plan.brakeCap.value_or(20), plan.activeDecel, time);
      for (int animal = 0; animal < std::ssize(herd); ++animal) {
        const TrackOffset way = crossingDirection(animal);
        const float run = terms.runSpeed * time;
        // The place is relative to the train's front, which has moved on by `front`.
        const TrackOffset place{herd[animal].along + way.along * run - front, herd[animal].lateral + way.lateral * run};
        if (InTrainPath(place, terms.pathHalfWidth)) return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(isAnyHit());
  terms.hitShare = 0.5f;
  EXPECT_TRUE(isAnyHit());

  // At this speed the herd needs no braking, and neither does an empty one.
  terms.trainSpeed = 5;
  EXPECT_FALSE(PlanCrossing(herd, terms).brakeCap);
  EXPECT_FALSE(PlanCrossing({}, terms).brakeCap);
}

TEST(GroundKindTest, TheTextureDecidesBeforeTheMaterial) {
  // The texture's name wins over "Sand", and below "rock" settles on Other although the material
  // says snow.
  EXPECT_EQ(Classify("Lawn_01", "Sand"), GroundKind::Grass);
  EXPECT_EQ(Classify("", "GreenDunes"), GroundKind::Desert);
  EXPECT_EQ(Classify("rock", "Snow"), GroundKind::Other);
}

}  // namespace
}  // namespace lumbreck
