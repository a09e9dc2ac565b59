/*
 * Checks road cars around the railway: cars that wait for a marker, stop for the train or an
 * obstacle, crash into it, or circle a set of waypoints. Two kinds of driver run on simulated
 * wheels over a ground plate, and a third moves a kinematic body along its path. The fixture
 * builds the stage in its constructor, so a test places cars at once and calls begin when they are
 * ready. Crash state is partly static, which is why one test goes on into a second level.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/driving_stage.h"
#include "game/world/traffic/ai_car_script.h"
#include "game/world/traffic/ai_traffic.h"
#include "game/world/traffic/traffic_car_collision.h"

namespace lumbreck {
namespace {

class RoadTraffic : public DrivingStage {
 protected:
  RoadTraffic() {
    build();
    // The plate is 1 thick and centred at -0.5, so its top lies at height 0, where the cars are
    // placed.
    root->addChild("Ground", {0, -0.5f, 0}).add<BoxCollider>(Vec3(600, 1, 600));
  }

  SceneObject& path(std::initializer_list<Vec3> points) {
    SceneObject& group = root->addChild("Path");
    for (const Vec3& point : points) group.addChild("Waypoint", point);
    return group;
  }
  /// Facing +x.
  SceneObject& carAt(Vec3 position, Motion motion) {
    SceneObject& car = root->addChild("Car", position, euler(0, 90, 0));
    car.setTag("Traffic");
    // The box is 1 high and raised by 0.8, so it starts 0.3 above the road and leaves the car's
    // weight to the wheels.
    car.add<BoxCollider>(Vec3(1.8f, 1, 4), kUp * 0.8f);
    car.add<RigidBody>(motion, 1200.f);
    car.add<AudioSource>();
    return car;
  }
  template <class Driver>
  Driver& crossingCar(Vec3 position, SceneObject& waypoints) {
    SceneObject& car = carAt(position, Motion::Dynamic);
    auto& driver = car.add<Driver>();
    // Positions are local to the car, where z points forward: +1.3 is the front axle, and the
    // car's turn of 90 degrees puts it towards +x in the world.
    const auto wheel = [&](float x, float z) -> RaycastWheel& {
      return car.addChild("Wheel", {x, 0.35f, z}).add<RaycastWheel>();
    };
    driver.wheelFL = wheel(-0.8f, 1.3f);
    driver.wheelFR = wheel(0.8f, 1.3f);
    driver.wheelRL = wheel(-0.8f, -1.3f);
    driver.wheelRR = wheel(0.8f, -1.3f);
    driver.PathGroup = waypoints;
    return driver;
  }
};

TEST_F(RoadTraffic, CrossingCarWaitsForTheTrainThenSteersAtItsSpeedAndStopsForAnObstacle) {
  auto& car = crossingCar<AICarScript>({20, 0, 100}, path({{50, 0, 110}, {200, 0, 110}}));
  // The driver starts switched off and waits in the rules' list until the train reaches the
  // trafficCar marker.
  car.setEnabled(false);
  rules->AICarScriptArray = {car};
  trigger("trafficCar", 20);
  trigger("StopTraffic", 105, 10).setPosition({120, 1, 110});
  begin();
  drive(4);
  runSeconds(2);
  // After 2 s at speed 4 the train has covered 8 of the 20 units to the marker, so the car must
  // not have moved.
  EXPECT_NEAR(car.object().position().x, 20, 0.01f);
  runSeconds(7);
  EXPECT_NEAR(car.currentSpeed, 30, 2);
  // Index 1 means the first waypoint, at x = 50, is behind it.
  EXPECT_EQ(car.currentPathobj, 1);
  runSeconds(15);
  // The car halts short of the obstacle at 120, and z near 110 shows that it steered over from its
  // start at 100.
  EXPECT_NEAR(car.object().position().x, 112, 4);
  EXPECT_NEAR(car.object().position().z, 110, 1.5f);
}

TEST_F(RoadTraffic, OnlyTheCautiousCarStopsForThePlayersTrain) {
  // The train stands at the origin across both lanes. The FollowScript car must stay behind x =
  // -4, while the AICarScript car drives on and causes the failure.
  auto& cautious = crossingCar<FollowScript>({-30, 0, 3}, path({{200, 0, 3}}));
  crossingCar<AICarScript>({-30, 0, 8}, path({{200, 0, 8}}));
  begin();
  runSeconds(8);
  EXPECT_LT(cautious.object().position().x, -4);
  EXPECT_EQ(MissionFailReason::Reason(), "Hit a car at the crossing");
}

TEST_F(RoadTraffic, CrashRunsOnceSurvivesALateCarAndIsGoneInTheNextLevel) {
  auto& car = crossingCar<AICarScript>({0, 0, 30}, path({{200, 0, 30}}));
  car.setEnabled(false);
  car.object().setTag("");  // leaves the crash to the car's own handler
  car.object().add<BoxCollider>(Vec3(2, 1, 4.2f), kUp, Solidity::Trigger);
  int flashes = 0;
  auto& crash = car.object().add<TrafficCarCollision>();
  // The effect is made by a callback, so counting its calls shows how often the crash ran.
  crash.Metal_effectPrefab = [&]() -> SceneObject& { return SceneObject::createInactive(std::to_string(++flashes)); };
  crash.MetalEffectPos = car.object();
  crash.DupPlayerTrain[0] = rules->DupPlayerTrainPos;
  crash.TrainManager = cab->object();
  begin();
  drive(12);
  runUntil([] { return *TrafficCarCollision::MissionFailedBool; }, 9);
  // A car that starts after the crash must not clear the shared failure flag, or the failure would
  // be lost or the crash run again.
  root->addChild("LateCar").add<TrafficCarCollision>();
  runSeconds(0.6f);
  EXPECT_EQ(flashes, 1);
  EXPECT_TRUE(rules->DupPlayerTrainPos->isActive() && master->MissionFailed->isActive());
  EXPECT_EQ(MissionFailReason::Reason(), "Hit a car at the crossing");

  // The next level has to begin with no outcome and no reason, although the flag is static and
  // outlives the first stage.
  build(6);
  begin();
  runSeconds(2);
  EXPECT_EQ(master->outcome(), GameMaster::Outcome::None);
  EXPECT_EQ(MissionFailReason::Reason(), "");
}

TEST_F(RoadTraffic, WaypointCarWaitsForTheTrainFlashesItsLightsAndGoesOnRound) {
  auto& car = carAt({-30, 0, 5}, Motion::Kinematic).add<AITraffic>();
  car.PathGroup = path({{-20, 0, 5}, {20, 0, 5}, {40, 0, 5}});
  // After the last waypoint the round goes on from index 1, so the approach point at index 0 is
  // visited just once.
  car.RestartingPoint = 1;
  car.Headlight = hidden();
  car.BreakLight = hidden();
  begin();
  runUntil([&] { return car.PlayerAhead; });
  // The train has not been driven yet, so the car is held at the crossing with both lights on.
  runSeconds(5.2f);
  EXPECT_TRUE(car.Headlight->isActive() && car.BreakLight->isActive());
  EXPECT_LT(car.object().position().x, -4);
  drive(8);
  runUntil([&] { return car.currentPathObject == 2; });
  // Index 1 coming after 2 shows that the round has closed.
  runUntil([&] { return car.currentPathObject == 1; });
}

}  // namespace
}  // namespace lumbreck
