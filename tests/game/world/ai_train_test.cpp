/*
 * Checks computer-driven trains in the normal levels and in two special scenes where a mode
 * component takes over the results. Small recording modes stand in for the real managers and count
 * the calls they get. The fixture builds a stage, may rename it to the special scene, and gives a
 * train its collision rules. Speeds are read from the train's spline controllers, one for each
 * car.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/driving_stage.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/ai_trains/ai_train_modes.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck {
namespace {

struct RecordingManager : TrainManagerMode {
  bool trainsAreReleased() const override { return released; }
  bool isHurrying() const override { return hurrying; }
  void hideResultPanels() override {}
  void LevelComplete() override { ++arrivals; }
  void LevelFailed() override { ++failures; }
  void lockJunction(SceneObject&) override {}
  void showTutorial(SceneObject&) override {}

  bool released = false;
  bool hurrying = false;
  int arrivals = 0;
  int failures = 0;
};

struct RecordingTraffic : TrafficManagerMode {
  void showCrash(SceneObject&) override { ++crashes; }
  void levelFailed() override { ++failures; }

  int crashes = 0;
  int failures = 0;
};

class AiTrains : public DrivingStage {
 protected:
  // The root has to be marked to outlive scene changes before the new identity is taken, or the
  // stage just built could go with the old scene. The frames afterwards let the change settle
  // before a test adds its mode.
  void buildAs(int levelId, std::string_view sceneName) {
    build(levelId);
    Scenes::keepAcrossScenes(*root);
    identifyAs(levelId, std::string(sceneName));
    runFrames(3);
  }
  AiTrainCollision& addRuledTrain(float z) {
    train = addAiTrain(z);
    // The rules sit on the first car's object, since that is what touches the markers, and they
    // point back to the train that owns it.
    auto& trainRules = train->splineController[0]->object().add<AiTrainCollision>();
    trainRules.trainAIMangr = train->object();
    trainRules.GreenLight = hidden();
    trainRules.Explosion = hidden();
    return trainRules;
  }

  Ref<TrainAiControllerzz> train;
};

TEST_F(AiTrains, BusyTrackMarkerStopsTheTrainClearsTheSignalAndInLevel11SendsThePlayerOff) {
  for (const int level : {11, 12}) {
    build(level);
    AiTrainCollision& trainRules = addRuledTrain(300);
    rules->TrainAiControllerzzScript = train;
    trigger("AiTrain", 5);
    trigger("TrackBusy", 330);
    begin();
    runSeconds(1);
    // At 17 the train needs about 1.8 s for the 30 units to the busy marker, so it is still moving
    // after 1 s and at rest after 2.5 s.
    EXPECT_EQ(train->splineController[0]->speed(), 17);
    runSeconds(1.5f);
    EXPECT_EQ(train->splineController[0]->speed(), 0);
    EXPECT_TRUE(trainRules.GreenLight->isActive() && master->Greenlight->isActive());
    // In level 11 the player's throttle is opened as well; in level 12 it must stay at zero.
    EXPECT_EQ(cab->ScrollbarSize->value() > 0, level == 11);
    runSeconds(5);
    EXPECT_FALSE(master->Greenlight->isActive() || master->TrafficSignal->isActive());
  }
}

TEST_F(AiTrains, ShowTrainLongerThanThePlayersOutpacesIt) {
  build();
  addRuledTrain(300);
  // The second car is what makes this train longer than the player's; both cars must get the same
  // speed, 3.5 above the player's.
  train->splineController.emplace_back(hidden().add<SplineController>());
  train->showtrain = train->AiTrainStartBool = true;
  begin();
  drive(8);
  runFrames(2);
  for (const auto& car : train->splineController) EXPECT_FLOAT_EQ(car->speed(), speed() + 3.5f);
}

TEST_F(AiTrains, In2dTheyTakeTheModesSpeedAndCrashOnceButNotInTheFirstSecond) {
  buildAs(42, kTrainManagerSceneName);
  auto& mode = root->add<RecordingManager>();
  AiTrainCollision& trainRules = addRuledTrain(300);
  // This marker is met in the first second and must be ignored; the ones at 340 and 345 come later
  // and count as one crash.
  trigger("AiTrainColMulti", 295);
  trigger("levelcomplete", 320);
  trigger("AiTrainColMulti", 340);
  trigger("AiTrainColMulti", 345);
  begin();
  runSeconds(1.5f);
  EXPECT_FALSE(trainRules.Explosion->isActive());

  mode.released = mode.hurrying = true;
  // Calls TrainStart on every frame, like a control that is held down.
  struct Controls : Component {
    void onFrame() override { train->TrainStart(); }
    Ref<AiTrainCollision> train;
  };
  root->add<Controls>().train = trainRules;
  runFrames(2);
  EXPECT_EQ(train->splineController[0]->speed(), 55);
  runUntil([&] { return mode.failures > 0; }, 3);
  EXPECT_EQ(Time::scale(), 0);
  // The failure stops time. It is started again by hand so that the train could reach the marker
  // at 345, where a second failure would be counted.
  Time::setScale(1);
  runSeconds(1);
  EXPECT_EQ(mode.failures, 1);
  EXPECT_EQ(mode.arrivals, 1);
}

TEST_F(AiTrains, InTheTrafficModeTwoCarsHitMakeOneCrash) {
  buildAs(59, kTrafficManagerSceneName);
  auto& mode = root->add<RecordingTraffic>();
  addRuledTrain(300);
  for (const float z : {305.f, 315.f}) {
    SceneObject& car = trigger("Traffic", z);
    // The cars are solid here, so the train meets them as contacts rather than overlaps.
    car.get<Collider>()->setTrigger(false);
    car.add<RigidBody>(Motion::Kinematic);
  }
  begin();
  train->AiTrainStartBool = true;
  train->TrainManagerScript->Speed = 20;
  runSeconds(4);
  // After the first hit time runs at 0.33; the long wait that follows gives the second car its
  // chance to add a crash.
  EXPECT_FLOAT_EQ(Time::scale(), 0.33f);
  runSeconds(8);
  EXPECT_EQ(mode.crashes, 1);
  EXPECT_EQ(mode.failures, 1);
}

}  // namespace
}  // namespace lumbreck
