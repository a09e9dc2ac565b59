/*
 * Builds trains on a main line with a branch and checks where their cars stand after driving,
 * reversing, switching and coupling. The fixture joins the two tracks at z = 100 before any train
 * is added; addTrain then assembles a train while it is inactive and drive moves it through its
 * first car. The expected positions follow from a front end half a car ahead of the first centre
 * and 11 metres between centres. Two further tests place a drifter, whose wheels run on separate
 * tracks.
 */
#include "game/train/train_manager.h"

#include "engine/scene/scene_object.h"
#include "game/train/train_car_drifter.h"
#include "game/train/train_car_manager.h"
#include "kits/spline/spline.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

Spline& trackThrough(std::vector<Vec3> points) { return Spline::through(SceneObject::create("Track"), points); }

// The controllers are assigned after the component is added. The train must therefore still be
// inactive, or the caller must run setup on the car afterwards.
TrainCarManager& addCar(TrainManager& train) {
  SceneObject& object = train.object().addChild("Car");
  auto& car = object.add<TrainCarManager>();
  car.Waggon = object.addChild("Body").add<SplineController>();
  car.FrontAxis = object.addChild("Front").add<SplineController>();
  car.BackAxis = object.addChild("Back").add<SplineController>();
  return car;
}

/// A main line along z, whose branch leaves to the right at 100.
class TrainManagerTest : public EngineTest {
 protected:
  TrainManagerTest() { SplineConnection::join({main.points()[1], branch.points()[0]}); }

  // Track, front position and cars have to be in place before activation, and the frames that
  // follow put the cars on the track.
  TrainManager& addTrain(float front, int cars = 3) {
    SceneObject& root = SceneObject::createInactive("Train");
    auto& train = root.add<TrainManager>();
    train.Spline = main;
    train.Position = front;
    for (int car = 0; car < cars; ++car) addCar(train);
    root.setActive(true);
    runFrames();
    return train;
  }

  // A negative distance means reversing: -100 runs backwards at 20 for five seconds. The speed is
  // set on the first car alone, so the others move only if the train makes them follow. The
  // direction stays as set once the train has stopped.
  void drive(TrainManager& train, float metres) {
    SplineController& body = *train.Cars().front()->Waggon;
    body.direction = metres < 0 ? Direction::Backward : Direction::Forward;
    body.setSpeed(20);
    runSeconds(std::abs(metres) / 20);
    body.setSpeed(0);
  }

  static const SceneObject& body(const TrainManager& train, int car) { return train.Cars()[car]->Waggon->object(); }

  Spline& main = trackThrough({{0, 0, 0}, {0, 0, 100}, {0, 0, 300}});
  Spline& branch = trackThrough({{0, 0, 100}, {1, 0, 120}, {10, 0, 160}, {10, 0, 300}});
  JunctionSwitch& points = main.points()[1]->object().add<JunctionSwitch>();
};

TEST_F(TrainManagerTest, CarsLineUpBehindTheFrontEndEvenBeforeTheTrackBegins) {
  // With the front at 12 the centres fall at 7, -4 and -15, so two of the three cars stand before
  // the start of the track and must not be pushed together at 0.
  const TrainManager& train = addTrain(12);
  for (int car = 0; car < 3; ++car) {
    EXPECT_NEAR(body(train, car).position().z, TrainManager::GetStartingPosition(car, 12, 10, 1), 0.01f);
  }
}

TEST_F(TrainManagerTest, EveryCarFollowsTheFirstWhateverTheSwitchDoesUnderIt) {
  TrainManager& straight = addTrain(90);
  drive(straight, 20);
  // The front is now at 110 and the centres at 105, 94 and 83, so the switch changes while the
  // train is standing across it. The later cars must take the way the first one took.
  points.useJunction = true;
  drive(straight, 90);
  EXPECT_NEAR(body(straight, 2).position().x, 0, 0.01f);

  TrainManager& turning = addTrain(90);
  drive(turning, 20);
  points.useJunction = false;
  drive(turning, 90);
  EXPECT_EQ(turning.Cars()[2]->BackAxis->spline().get(), &branch);
  EXPECT_NEAR(distance(body(turning, 1).position(), body(turning, 2).position()), 11, 0.1f);
}

TEST_F(TrainManagerTest, ATrainBacksOutOfABranchWithoutTurningRound) {
  points.useJunction = true;
  TrainManager& train = addTrain(90);
  drive(train, 80);
  // From 90 the front runs to 170 on the branch and back to 70 on the main line, which puts the
  // centres at 65, 54 and 43. The cars still face forward although they moved backwards.
  drive(train, -100);

  EXPECT_TRUE(train.isBackingUp());
  for (int car = 0; car < 3; ++car) {
    EXPECT_NEAR(body(train, car).position().z, 65 - 11 * static_cast<float>(car), 0.5f);
    EXPECT_GT(body(train, car).forward().z, 0.99f);
  }
  points.useJunction = false;
  drive(train, 100);
  // The same switch now leads straight on. On the branch the car would be about ten metres to the
  // side, well outside the tolerance.
  EXPECT_LT(distance(body(train, 0).position(), Vec3(0, 0, 165)), 1);
}

TEST_F(TrainManagerTest, ACarCoupledAfterBackingUpJoinsWhereTheTrainStands) {
  TrainManager& train = addTrain(90, 1);
  drive(train, -20);
  // Pointing forward again hides that the train last reversed. The new car has to be placed by
  // where the train stands: 70 - 5 - 11 = 54. Counting from the original front of 90 would give
  // 74.
  train.Cars().front()->Waggon->direction = Direction::Forward;
  addCar(train).setup();
  runFrames();
  EXPECT_NEAR(body(train, 0).position().z, 65, 0.4f);
  EXPECT_NEAR(body(train, 1).position().z, 54, 0.4f);
}

TEST_F(TrainManagerTest, TheTrackAndControllersAreGivenBackByTheLastTrainToLeave) {
  TrainManager& first = addTrain(50);
  TrainManager& second = addTrain(90);
  // No train is given the branch directly; it is reached through the junction. Its settings must
  // hold while the second train still runs and return to their defaults when that one leaves too,
  // whereas the first train's own controller reverts at once.
  const ControlPoint& interior = *branch.points()[1];

  first.setEnabled(false);
  EXPECT_EQ(first.Navigator()->updateMethod, UpdateMethod::Frame);
  EXPECT_EQ(branch.sampleDensity(), 100);
  EXPECT_FLOAT_EQ(interior.autoHandleDistance(), 1 / 3.f);

  second.setEnabled(false);
  EXPECT_EQ(branch.sampleDensity(), Spline::kDefaultSampleDensity);
  EXPECT_FLOAT_EQ(interior.autoHandleDistance(), 0.39f);
}

TEST_F(TrainManagerTest, ADrifterOverThePointsKeepsItsWheelsApartAndFacesItsLeadingWheel) {
  auto& drifter = SceneObject::create("Drifter").add<TrainCarDrifter>();
  // With no speed the leading wheel stays at 30 on the branch, so the spacing must come from
  // moving the trailing wheel along the main line.
  drifter.speed = 0;
  drifter.controllerWheelLeading = SceneObject::create("Leading").add<SplineController>(branch, 30);
  drifter.controllerWheelTrailing = SceneObject::create("Trailing").add<SplineController>(main);
  drifter.trainCar = SceneObject::create("Car");
  runFrames(2);
  const Vec3 leading = drifter.controllerWheelLeading->object().position();
  const Vec3 trailing = drifter.controllerWheelTrailing->object().position();
  EXPECT_NEAR(distance(leading, trailing), drifter.wheelSpacing, 0.05f);
  EXPECT_NEAR(trailing.x, 0, 0.01f) << "it stays on its own track";
  EXPECT_GT(leading.x, 1);
  EXPECT_LT(distance(drifter.trainCar->position(), (leading + trailing) * 0.5f), 0.01f);
  EXPECT_GT(dot(drifter.trainCar->forward(), normalize(leading - trailing)), 0.999f);
}

TEST_F(TrainManagerTest, ADrifterBetweenTracksWiderThanItsWheelsStaysAbreast) {
  auto& drifter = SceneObject::create("Drifter").add<TrainCarDrifter>();
  drifter.controllerWheelLeading = SceneObject::create("Leading").add<SplineController>(main, 20);
  drifter.controllerWheelTrailing =
      SceneObject::create("Trailing").add<SplineController>(trackThrough({{30, 0, 0}, {30, 0, 300}}));
  drifter.trainCar = SceneObject::create("Car");
  runSeconds(1);
  // The tracks lie 30 metres apart, so the wheels cannot come within their spacing and the
  // trailing one draws level instead. The car rides midway at x = 15, and at z = 50 after one
  // second from 20, which is the default speed of 30.
  EXPECT_LT(distance(drifter.trainCar->position(), Vec3(15, 0, 50)), 1);
}

}  // namespace
}  // namespace lumbreck
