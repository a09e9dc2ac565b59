/*
 * Lays out tracks with two junctions, builds the splines from them, and checks that trains and
 * scenery agree with the layout. One test runs an engine through both junctions and compares its
 * axle each second with the way planned for the player. The other compares the length of the
 * splines with that of the plans drawn from the same layout.
 */
#include "content/railway/rail_network.h"

#include "content/railway/consist.h"
#include "kits/spline/spline.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

float lengthOf(const TrackPlan& plan) {
  float metres = 0;
  for (std::size_t index = 1; index < plan.points.size(); ++index) {
    metres += distance(plan.points[index - 1], plan.points[index]);
  }
  return metres;
}

/// The player crosses to a track that is there already at 200, and to a new one in a climbing curve at 450.
class RailNetworkTest : public EngineTest {
 protected:
  RailNetworkTest() {
    // The second track has to be there before the first diversion, which joins it; the second
    // diversion finds no track on its left and adds one.
    layout.add({.keys = {{100, -1}, {600, -1}}});
    layout.divertPlayer(200, TrackSide::Left);
    layout.divertPlayer(450, TrackSide::Left);
  }

  // Three sections of 300, 250 and 350 make 900 in all, and the curve from 300 to 550 contains the
  // junction at 450.
  TrackLayout layout{Alignment({{300}, {250, -70, 6}, {350}})};
};

TEST_F(RailNetworkTest, ATrainThatIsSwitchedAtEveryJunctionRunsOnTheRailsOfThePlayersWay) {
  const RailNetwork tracks(SceneObject::create("Level"), layout);
  tracks.switchAt(0, 200)->useJunction = true;
  tracks.switchAt(1, 450)->useJunction = true;
  // Kept inactive until the engine and its speed are set, so the train starts complete.
  SceneObject& root = SceneObject::createInactive("Train");
  Consist train = Consist::on(root, {tracks.spline(0), 50});
  train.addCar("Engine");
  train.bodies.front()->setSpeed(20);
  root.setActive(true);

  float at = 0;
  for (int second = 0; second < 40; ++second) {
    runSeconds(1);
    const Vec3 axle = train.cars.front()->FrontAxis->object().position();
    // The position is taken from the axle, not from speed and time, so a train that left the
    // planned way shows as a distance from it.
    at = layout.alignment().project(axle);
    ASSERT_LT(distance(axle, layout.playerPose(at).position), 0.05f) << at;
  }
  // Starting at 50, 40 seconds at 20 lead to about 850, short of the end at 900. The check rules
  // out a train that stopped on the way.
  EXPECT_GT(at, 840);
  EXPECT_EQ(layout.playerLane(at), -2);
}

TEST_F(RailNetworkTest, TheSceneryIsGivenEveryRailExactlyOnce) {
  const RailNetwork tracks(SceneObject::create("Level"), layout);
  float laid = 0;
  for (TrackId id = 0; id < std::ssize(layout.tracks()); ++id) laid += tracks.spline(id).length();
  float drawn = 0;
  for (const TrackPlan& plan : layout.trackPlans()) drawn += lengthOf(plan);
  // Missing rails make the sum too small and rails drawn twice too large. The half metre allows
  // for plans that cut the curves into straight pieces.
  EXPECT_NEAR(drawn, laid, 0.5f);
}

}  // namespace
}  // namespace lumbreck
