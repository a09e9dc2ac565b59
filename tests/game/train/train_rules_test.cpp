/*
 * Runs the player's train over tagged triggers in a small built stage and checks how the driving
 * rules answer: stops, junction choices, crashes and failed missions. A test builds the stage,
 * places its triggers along z, calls begin, sets a speed with drive and then lets simulated time
 * pass. Results are read from the shared rules, master and cab objects, and from the global audio
 * pause and failure reason. Tests that loop call build again for each case, so that no flag
 * carries over.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/driving_stage.h"
#include "game/train/rules/stop_judge.h"
#include "game/train/rules/train_collision_script2.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/guidance/junction_aids.h"

namespace lumbreck {
namespace {

using TrainRules = DrivingStage;

// Accepts a stop once. While ratings is 0 the call raises it to 1 and returns true; afterwards the
// left operand is false, so the increment is skipped and the count stays at 1.
struct OnceJudge : StopJudge {
  bool watches(const SceneObject&) const override { return false; }
  bool CompletesPassengerMission() const override { return object().hasTag("StopPoint"); }
  bool IsLive() const override { return ratings == 0; }
  bool TryHandleStop(TrainCollisionScript&) override { return ratings == 0 && ++ratings == 1; }

  int ratings = 0;
};

TEST_F(TrainRules, EachPlainStopSlowsTheTrainAndRaisesItsOwnFlag) {
  // Pairs each tag with a pointer to the flag it should raise, so one loop can check both the flag
  // that must be set and the three that must stay clear.
  const std::pair<const char*, bool TrainCollisionScript::*> stops[] = {
      {"StopPoint", &TrainCollisionScript::TrainStopBool},
      {"StopPointMulti", &TrainCollisionScript::TrainStopBoolMulti},
      {"cargostoppoint", &TrainCollisionScript::cargotrainStopbool},
      {"unloadingdstop", &TrainCollisionScript::Cargounloadbool}};
  for (const auto& [tag, flag] : stops) {
    SCOPED_TRACE(tag);
    build(50);
    trigger(tag, 12, 30);
    begin();
    drive(8);
    runSeconds(2.6f);
    EXPECT_LT(speed(), 0.02f);
    // The right-hand side is true just for the flag paired with the current tag, so a stop that
    // raised a second flag would fail here too.
    for (const auto& other : stops) EXPECT_EQ((*rules).*other.second, other.second == flag);
    EXPECT_TRUE(Audio::isListenerPaused());
  }
}

TEST_F(TrainRules, AnApproachSilencesTheTrainUntilItLeavesAnIntermediateStopOnly) {
  for (const char* tag : {"StopPointMulti", "StopPoint"}) {
    SCOPED_TRACE(tag);
    build();
    // The trigger is short and the train fast, so it leaves the zone again without having stopped.
    trigger(tag, 12, 4);
    begin();
    drive(20);
    runUntil([] { return Audio::isListenerPaused(); }, 2);
    EXPECT_TRUE(Audio::isListenerPaused());
    runSeconds(2);
    EXPECT_GT(speed(), 10) << "it ran through";
    // Leaving a StopPointMulti gives the sound back, while a missed StopPoint keeps it paused.
    EXPECT_EQ(Audio::isListenerPaused(), std::string_view(tag) == "StopPoint");
  }
}

TEST_F(TrainRules, StopIgnoresATrainAt32) {
  build();
  trigger("StopPoint", 12, 30);
  begin();
  // The train starts a little above 32 and must still be above it a second later, which shows that
  // the stop neither braked nor silenced it.
  drive(33);
  runSeconds(1);
  EXPECT_GT(speed(), 32);
  EXPECT_FALSE(Audio::isListenerPaused());
}

TEST_F(TrainRules, JudgedStopGivesNoHelpAndNeedsAStandstill) {
  build(50);
  auto& judge = trigger("cargostoppoint", 10.1f, 30).add<OnceJudge>();
  begin();
  drive(0.45f);
  runSeconds(0.5f);
  // The speed falls from 0.45 to 0.2 in half a second, about 0.5 per second. The flag must still
  // be clear while the train creeps; at the same rate the next 0.4 s are just enough to reach
  // zero, and then the judge is asked and the flag rises.
  EXPECT_NEAR(speed(), 0.2f, 0.02f);
  EXPECT_FALSE(rules->cargotrainStopbool);
  runSeconds(0.4f);
  EXPECT_EQ(judge.ratings, 1);
  EXPECT_TRUE(rules->cargotrainStopbool);
}

TEST_F(TrainRules, FullStopBrakesHardThenRetiresAndTheNextOneStopsAtOnce) {
  build();
  // The first trigger is kept by reference because the test later checks that it switched itself
  // off, which is what lets the train drive on from inside its zone.
  SceneObject& first = trigger("FullStop", 12, 30);
  trigger("FullStop", 60);
  begin();
  drive(20);
  runSeconds(1.5f);
  EXPECT_EQ(speed(), 0);
  EXPECT_EQ(cab->ScrollbarSize->value(), 0);
  runSeconds(3);
  EXPECT_FALSE(first.isActive());
  drive(20);
  runUntil([&] { return speed() == 0; }, 3);
  // The second stop needs no long braking distance: the train is at rest near 55, close to the
  // marker at 60.
  EXPECT_NEAR(rules->object().position().z, 55, 1);
}

TEST_F(TrainRules, JunctionIsArmedByAnEarlierChoiceOrOneWithinItsWindow) {
  build();
  std::vector<Ref<JunctionSwitch>> junctions;
  for (const auto& [tag, z] :
       {std::pair{"TrackChangeLeft", 20.f}, {"TrackChangeRight", 200}, {"TrackChangeLeft", 400}}) {
    trigger(tag, z);
    // The local list keeps the typed component and the master gets its object, both in marker
    // order, so index 0 belongs to the marker at 20.
    master->TrackChangeObject.emplace_back(junctions.emplace_back(hidden().add<JunctionSwitch>())->object());
  }
  trigger("TrackChangeLeft", 600);  // has no junction
  begin();
  drive(20);
  runUntil([&] { return rules->i == 2; });
  // No indicator has been clicked yet, so this junction is set by the choice already in force when
  // the marker was reached.
  EXPECT_TRUE(junctions[0]->useJunction);
  runSeconds(4.8f);
  EXPECT_FALSE(junctions[1]->useJunction);
  // 4.8 s after the marker the window is still open, and the click sets the junction at once. For
  // the next one the click comes after 5.1 s and changes nothing.
  master->RightIndicator->onClick();
  EXPECT_TRUE(junctions[1]->useJunction);

  runUntil([&] { return rules->i == 3; });
  runSeconds(5.1f);
  master->LeftIndicator->onClick();
  EXPECT_FALSE(junctions[2]->useJunction);
  // The fourth marker has no entry in the master's list, so passing it must neither fail nor leave
  // the left choice set.
  runUntil([&] { return rules->i == 4; });
  EXPECT_FALSE(rules->TrackChangeLefttBool);
}

TEST_F(TrainRules, CargoJunctionFollowsTheChoiceWhileTheTrainIsInIt) {
  build();
  auto& junction = hidden().add<JunctionSwitch>();
  // The junction sits at index 1 and the script is given 2; the null entry before it would show up
  // if the wrong one were used.
  master->TrackChangeObject = {nullptr, junction.object()};
  trigger("CargoTrackChangeLeft", 5).add<CargoTrackChangeScript>(2);
  begin();
  runFrames(3);
  EXPECT_TRUE(junction.useJunction);
  // The train is never driven, so it is still inside the marker when the choice changes, and the
  // junction has to follow.
  master->TrainMoveRight();
  runFrames(3);
  EXPECT_FALSE(junction.useJunction);
}

TEST_F(TrainRules, CrashIntoTheLatestTrainWrecksBothAndKeepsTheFirstReason) {
  build();
  // The far train is added first and the near one second, so index 1 is the latest train and the
  // one the player will hit.
  for (const float z : {1500.f, 120.f}) {
    TrainAiControllerzz& train = addAiTrain(z);
    rules->TrainAiControllerScriptMulti.emplace_back(train);
    rules->AiTrainManagerMulti.emplace_back(train.object());
    rules->DupAITrainPosMulti.emplace_back(train.object().addInactiveChild("Wreck"));
  }
  // Three markers for two trains: j must stop at 2 rather than run past the lists.
  for (const float z : {20.f, 30.f, 40.f}) trigger("AiTrainMulti", z);  // one too many
  trigger("trainbooster", 45);
  begin();
  drive(20);
  runSeconds(2.5f);
  EXPECT_EQ(rules->j, 2);
  EXPECT_EQ(rules->TrainAiControllerScriptMulti[0]->splineController[0]->speed(), 21);

  TrainAiControllerzz& near = *rules->TrainAiControllerScriptMulti[1];
  // The near train is halted in the player's way, and its collider becomes a trigger so that the
  // meeting is reported as an overlap.
  near.TrainManagerScript->Speed = 0;
  near.splineController[0]->object().get<Collider>()->setTrigger(true);
  runUntil([&] { return rules->DupPlayerTrainPos->isActive(); });
  EXPECT_TRUE(rules->DupAITrainPosMulti[1]->isActive());
  EXPECT_FALSE(near.object().isActive() || cab->object().isActive() || rules->DupAITrainPosMulti[0]->isActive());
  EXPECT_FALSE(master->MainStaticCamera->get<Camera>()->isEnabled());
  // A second reason is offered after the crash, and the last check shows that the first one is
  // kept.
  MissionFailReason::Set(kOutOfTime);
  runSeconds(3.9f);
  // The failure screen comes with a delay: nothing at 3.9 s, but shown by 4.6 s.
  EXPECT_FALSE(rules->MissionFailedBool);
  runSeconds(0.7f);
  EXPECT_TRUE(master->MissionFailed->isActive());
  EXPECT_EQ(MissionFailReason::Reason(), "Crashed into another train");
}

TEST_F(TrainRules, EveryHazardFailsTheMissionWithItsReason) {
  struct Hazard {
    const char* tag;
    bool isTrigger;
    FailureText failure;
    bool wrecks;
  };
  // trainCol appears twice because an overlap and a solid contact must give the same result. The
  // last column says whether the player's wrecked copy appears, which it does not for a missed
  // station or a road car.
  for (const Hazard& hazard : {Hazard{"MissionFailed", true, kMissedStation, false},
                               {"AiTrainCol", true, kHitTrain, true},
                               {"trainCol", true, kHitObstacle, true},
                               {"trainCol", false, kHitObstacle, true},
                               {"Traffic", false, kHitCar, false}}) {
    SCOPED_TRACE(hazard.tag);
    build();
    trigger(hazard.tag, 20).get<Collider>()->setTrigger(hazard.isTrigger);
    begin();
    drive(8);
    runUntil([&] { return master->outcome() == GameMaster::Outcome::Failed; }, 7);
    EXPECT_EQ(MissionFailReason::Reason(), hazard.failure.reason);
    EXPECT_EQ(rules->DupPlayerTrainPos->isActive(), hazard.wrecks);
  }
}

TEST_F(TrainRules, SecondRulesFailTheMissionOnTheirOwnAndStayInTheirButtonList) {
  build();
  // The nose rides 100 ahead with its own body. In 6 s at 4 the train covers at most 24, so the
  // triggers from 107 on can be reached by the nose alone.
  SceneObject& nose = rules->object().addChild("Nose", {0, 2, 100});
  nose.add<RigidBody>(Motion::Kinematic);
  nose.add<BoxCollider>();
  rules->CollisionScript2 = nose.add<TrainCollisionScript2>();
  rules->CollisionScript2->StationCrossUI = rules->StationCrossUI;
  rules->CollisionScript2->TrackChangeButtons = {hidden()};
  trigger("TrackChnage1", 107);
  // Two track changes meet a list with one button; the second must not index past the end, and the
  // last button stays shown.
  trigger("TrackChnage1", 110);
  trigger("MissionFailed", 113);
  begin();
  drive(4);
  runUntil([&] { return master->MissionFailed->isActive(); }, 6);
  EXPECT_FALSE(rules->MissionFailedBool);
  EXPECT_TRUE(rules->CollisionScript2->TrackChangeButtons[0]->isActive());
}

}  // namespace
}  // namespace lumbreck
