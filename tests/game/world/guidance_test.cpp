/*
 * Covers the help given to a new driver: slow-motion lessons, junctions that set themselves,
 * indicator lamps and the guided tour. Lessons are triggers along the track that share one static
 * counter, and each hands the chain on to the next by setting it. A lesson slows the global time
 * scale until a button press or its own timeout ends it, so the tests watch Time::scale to know
 * where they are. The junction aids work on the same master object as the driver's own buttons.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/driving_stage.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/guidance/hint_triggers.h"
#include "game/world/guidance/junction_aids.h"
#include "game/world/guidance/reduce_speed_limit.h"
#include "game/world/guidance/tutorial_script.h"

namespace lumbreck {
namespace {

class Guidance : public DrivingStage {
 protected:
  // next is the value the shared counter takes when this lesson is done, so it must be the number
  // of the lesson that should follow.
  reduceSpeedLimit& lesson(float z, int next) {
    auto& step = trigger("", z).add<reduceSpeedLimit>();
    step.Set_tutr_counter = next;
    step.racebtn = master->RaceBtnPanel;
    step.StopTrackBusy = rules->TrackBusyUI;
    return step;
  }
  // Waits for a lesson to take hold. The bound sits just above the 0.01 that other tests here use
  // for slow motion.
  void runToSlowMotion() {
    runUntil([] { return Time::scale() < 0.02f; });
  }
};

TEST_F(Guidance, LessonsRunInTheirChainAndEndByAPressOrByThemselves) {
  build(10);
  lesson(20, reduceSpeedLimit::kTurnRight);
  reduceSpeedLimit& right = lesson(40, reduceSpeedLimit::kBrake);
  reduceSpeedLimit& brake = lesson(60, reduceSpeedLimit::kThrottleDown);
  // Kept off at first so that its start happens in the middle of the chain.
  brake.object().setActive(false);
  lesson(80, 9);
  begin();
  drive(8);

  runToSlowMotion();
  // Nobody presses anything: the lesson still holds at 9.5 s and has let go by 10.5 s.
  runSeconds(9.5f);
  EXPECT_TRUE(master->Right);
  runSeconds(1);
  EXPECT_FALSE(master->Right);
  EXPECT_EQ(Time::scale(), 1);

  runToSlowMotion();
  // The second lesson is ended by the button, well before its own time runs out.
  right.timeScalone();
  brake.object().setActive(true);  // starting late, it must not reset the chain
  rules->TrackBusyUI->setActive(true);
  runSeconds(0.5f);
  EXPECT_FALSE(master->Right);

  runToSlowMotion();
  // The brake lesson gives up by itself within 3.7 s, much sooner than the turn lesson, and the
  // busy-track notice is gone 3 s later.
  runSeconds(3.7f);
  EXPECT_EQ(Time::scale(), 1);
  runSeconds(3);
  EXPECT_FALSE(rules->TrackBusyUI->isActive());
  runUntil([&] { return cab->ScrollbarSize->value() == 0.1f; }, 3);
}

TEST_F(Guidance, PassingTrainSendsThePlayerOn) {
  build();
  lesson(295, 2);
  // The lesson at 295 is touched by the other train, not by the player, who stands with the brakes
  // on. It must release them and open the throttle to 0.8.
  addAiTrain(300);
  begin();
  cab->BrakesApply_Click();
  runSeconds(2.2f);
  EXPECT_EQ(cab->ScrollbarSize->value(), 0.8f);
  EXPECT_FALSE(cab->ApplyBrakesBool);
}

TEST_F(Guidance, JunctionAidsSetThePointsWhicheverTrainIsDriven) {
  // The choice is stored before the stage is built, so the whole setup sees train 4.
  Prefs::setInt("SelectTrain", 4);
  build();
  auto& first = hidden().add<JunctionSwitch>();
  // One aid finds its junction through the master's list, the other through its own path field;
  // both have to be set.
  master->TrackChangeObject = {first.object()};
  trigger("TrackChangeRight", 20).add<AutoChangeTrack>();
  auto& aid = trigger("", 30).add<CareerAutoChangeTrack>();
  aid.path = hidden().add<JunctionSwitch>();
  aid.Hideblink = true;
  begin();
  drive(12);
  runSeconds(2);
  EXPECT_TRUE(first.useJunction);
  EXPECT_TRUE(aid.path->useJunction);
}

TEST_F(Guidance, ABrakeLessonIsSparedItsSlowMotionOnlyWhileItsSwitchIsOn) {
  struct Case {
    bool spared;
    bool thenNot;
  };
  // The three cases are: left alone, switched to spared, and switched to spared and back. Slow
  // motion is expected in the first and the last.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    build();
    reduceSpeedLimit& brake = lesson(30, reduceSpeedLimit::kThrottleDown);
    brake.braketutor_img = hidden("BrakeHint");
    if (c.spared) brake.OnetimeScale();
    if (c.thenNot) brake.zerotimeScale();
    begin();
    // No earlier lesson exists here to advance the chain, so the counter is moved to the brake
    // step by hand, after begin has run the start code.
    reduceSpeedLimit::tutr_counter = reduceSpeedLimit::kBrake;
    drive(12);
    float slowest = 1;
    runUntil([&] {
      // The lowest scale is tracked on the way, because it may be back to normal by the time the
      // lesson switches itself off.
      slowest = std::min(slowest, Time::scale());
      return !brake.object().isActive();
    });
    EXPECT_EQ(slowest < 0.02f, !c.spared || c.thenNot);
  }
}

TEST_F(Guidance, TheSecondLessonButtonsEndTheSlowMotionAndRecordThePress) {
  build();
  auto& record = root->add<timescale_one>();
  begin();
  Time::setScale(0.01f);
  record.timeScalone();
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(record.TurnPause, 1);
  EXPECT_EQ(record.brakePause, 0);
  // The first button has already restored the scale, so it is lowered again to give the second one
  // something to undo.
  Time::setScale(0.01f);
  record.Brake_timeScalone();
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(record.brakePause, 1);

  reduceSpeedLimit& turn = lesson(40, reduceSpeedLimit::kTurnRight);
  turn.white_panel = hidden("Shade");
  auto& shade = turn.white_panel->add<ui::Image>();
  turn.white_panel_disabled();
  EXPECT_FALSE(shade.isEnabled());
}

TEST_F(Guidance, TheLampsShowTheAidsWayForFiveSecondsThenTheDriversOwn) {
  for (const bool driverTurnsRight : {false, true}) {
    build();
    auto& aid = trigger("", 30).add<CareerAutoChangeTrack>();
    aid.path = hidden().add<JunctionSwitch>();
    aid.RightTB = true;
    std::array<Ref<ui::Image>, 4> images;
    for (Ref<ui::Image>& image : images) image = hidden().add<ui::Image>();
    aid.RightBtnImg = images[0];
    aid.LefttBtnImg = images[1];
    // The aid and the master share the same arrow images, so the lamps show whichever wrote last.
    // That is why the aid has to hand them back after its time.
    aid.RightArrowImg = master->RightTurn_Image = images[2];
    aid.LeftArrowImg = master->LeftTurn_Image = images[3];
    const Color own = aid.RightBtnImg->color;
    begin();
    master->TurnRightNew(false);
    drive(12);
    runUntil([&] { return aid.path->useJunction; });
    // The driver has chosen left, yet during the aid's five seconds the lamps show right.
    EXPECT_EQ(aid.LefttBtnImg->color, kLampRed);
    EXPECT_EQ(aid.RightArrowImg->color, kLampGreen);
    EXPECT_EQ(aid.LeftArrowImg->color, kBlack);
    if (driverTurnsRight) master->TurnRightNew(true);
    runSeconds(5.1f);
    EXPECT_EQ(aid.RightBtnImg->color, own);
    EXPECT_EQ(aid.LefttBtnImg->color, own);
    // The arrows return to the driver's present choice, not to the one made before the aid; in the
    // second pass the driver turned right in the meantime.
    EXPECT_EQ(aid.RightArrowImg->color, driverTurnsRight ? kLampGreen : kBlack);
    EXPECT_EQ(aid.LeftArrowImg->color, driverTurnsRight ? kBlack : kLampGreen);
  }
}

TEST_F(Guidance, TourIsOfferedOnTheFirstVisitOnly) {
  for (const bool isFirst : {true, false}) {
    build();
    auto& tour = root->add<TutorialScript>();
    tour.BtnDialogue = hidden();
    for (Ref<SceneObject>& hint : tour.hints) hint = hidden();
    begin();
    EXPECT_EQ(tour.BtnDialogue->isActive(), isFirst);
    // The second pass just checks that the offer stays away, since the first visit has been
    // remembered across the rebuild.
    if (!isFirst) break;
    tour.OkBtn_Click();
    runSeconds(19);
    // 19 s in, the seventh hint has replaced the sixth; 2.5 s later it is gone too.
    EXPECT_TRUE(tour.hints[6]->isActive() && !tour.hints[5]->isActive());
    runSeconds(2.5f);
    EXPECT_FALSE(tour.hints[6]->isActive());
  }
}

}  // namespace
}  // namespace lumbreck
