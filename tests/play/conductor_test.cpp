/*
 * Plays the conductor levels, in which trains are stopped by taps and sent to other rows by drags.
 * Bots make the gestures on the screen, and the tests then read the trains' speeds and
 * connections, the manager's verdict and the stored progress. The board is loaded apart from the
 * scene, only to turn a row number into a place to drag to. Waits have limits, so a train that
 * hangs fails a test instead of stopping the whole run.
 */
#include "content/scenes/track_puzzle/level_files.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/modes/conductor/checkpoint.h"
#include "game/modes/conductor/conductor_train.h"
#include "game/modes/conductor/connect_tracks_conductor.h"
#include "game/modes/conductor/game_manager_conductor.h"
#include "kits/spline/spline_controller.h"
#include "play/play_test.h"
#include "playtest/bots/junction_bots.h"

namespace lumbreck::track_puzzle {
namespace {

class ConductorTest : public PlayTest {
 protected:
  void start(int number) {
    game().load(kConductorHostId + number);
    board = ConductorLevel::load(number).board;
    player().tapWhenShown("StartBtn");
  }
  void awaitOutcome() {
    player().waitFor(
        "the result", [] { return outcome() != Outcome::None; }, 90);
  }
  // Asks for the next level twice, by the button and by a direct call, which must still advance by
  // one. The reference to the old manager turns null when its scene goes, and only then is the new
  // load finished.
  void pressNextTwice() {
    const Ref<LevelManager> old = manager();
    player().tapWhenShown("NextBtn");
    manager().MyLoadNextLevel();
    player().waitFor("the scene to go", [old] { return !old; });
    player().waitFrame();
    game().finishLoading();
  }
  void runUntilNoseIsAt(int train, float x) {
    player().waitFor(
        "the train", [=] { return builder(train).referencePoint->position().x >= x; }, 60);
  }
  float zOfRow(float row) const { return board.place(0, row).z; }

  static LevelManager& manager() { return *GameManagerTrainInControlconductor::instance; }
  static ConnectTracksconductor& builder(int train) { return ConductorBot::builderOf(train); }
  static float speedOf(int train) { return builder(train).engineSplineController->speed(); }

  BoardPlan board;
};

TEST_F(ConductorTest, NextAdvancesOneLevelAndAfterTheLastToTheMenu) {
  start(16);
  solveCurrentLevel(player());
  player().wait(2);
  EXPECT_TRUE(Player::sees("Coins:500"));
  EXPECT_EQ(Prefs::getInt("unlockLevelsCTM"), 18);
  pressNextTwice();
  EXPECT_EQ(Prefs::getInt("Currentlevelconductor"), 133);
  EXPECT_EQ(LevelIdentity::CurrentId(), kConductorHostId);

  solveCurrentLevel(player());
  pressNextTwice();
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
  // Two levels won at 500 coins each, with nothing paid twice for the doubled request.
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 1000);
}

TEST_F(ConductorTest, NoLevelIsWonByStartingIt) {
  // Counting starts at 2 because level 1 is the tutorial, which waits for gestures.
  for (int number = 2; number <= kConductorLevels.count(); ++number) {
    start(number);
    // The button is held until the outcome, so each level runs at four times the speed.
    player().press("RaceBtn");
    player().waitFrame();
    EXPECT_EQ(Time::scale(), 4);
    awaitOutcome();
    player().release();
    EXPECT_EQ(outcome(), Outcome::Lost) << "level " << number;
  }
}

TEST_F(ConductorTest, ATapStopsAndStartsATrainButALongPressDoesNotStopIt) {
  start(2);
  runUntilNoseIsAt(0, 40);
  player().press(Player::screenPointOf(builder(0).object().position()));
  player().wait(2.2f);
  player().release();
  player().wait(0.1f);
  // After 2.2 seconds of holding, letting go must not count as a tap, so the train keeps its speed
  // of 12.
  EXPECT_EQ(speedOf(0), 12);

  ConductorBot::tapTrain(player(), 0);
  EXPECT_EQ(speedOf(0), 0);
  ConductorBot::tapTrain(player(), 0);
  EXPECT_EQ(speedOf(0), 12);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(Scenes::findAll<ScriptRefrencer>().empty());
}

TEST_F(ConductorTest, AJunctionGoesOnceTheLastCarIsPast) {
  start(2);
  runUntilNoseIsAt(0, 40);
  ConductorBot::dragTrain(player(), 0, zOfRow(1));
  player().waitFrame();
  player().waitFor("the engine to arrive", [] { return builder(0).canCreate; });
  // The engine has arrived, but the cars behind it still need the junction, so it must not be
  // removed yet.
  EXPECT_EQ(builder(0).connectionInfo->Count(), 1);

  player().wait(3);
  EXPECT_EQ(builder(0).connectionInfo->Count(), 0);
  EXPECT_TRUE(Scenes::findAll<ScriptRefrencer>().empty());
  // The last car is on the new row, so the junction did not vanish from under it.
  EXPECT_NEAR(builder(0).lastCarSplineController->object().position().z, zOfRow(1), 0.1f);
}

TEST_F(ConductorTest, TrainsThatMeetStayCrashedAndNoArrivalUndoesThat) {
  start(2);
  runUntilNoseIsAt(0, 90);
  ConductorBot::dragTrain(player(), 0, zOfRow(2));
  player().wait(5);
  ConductorBot::tapTrain(player(), 0);
  player().waitFor(
      "the crash", [] { return manager().verdict() == Verdict::Lost; }, 30);
  // Reporting an arrival after the crash must change nothing: the other train stays still and no
  // coins are paid.
  manager().LevelComplete();
  player().wait(0.5f);
  EXPECT_EQ(speedOf(1), 0);

  awaitOutcome();
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
}

TEST_F(ConductorTest, ATrainWaitsSixSecondsWhereAnotherHasLeft) {
  start(2);
  // Marks every checkpoint as if a train had just left there, which saves waiting for a real one.
  for (const auto& checkpoint : Scenes::findAll<cpposchangeconductor>()) checkpoint->trainoutscreen = true;
  player().waitFor("the hold", [] { return builder(0).trainInColScriptt->stoptrain; });
  // The two waits, 5.8 and then 6.2 seconds in all, close in on the six second hold from both
  // sides.
  player().wait(5.8f);
  EXPECT_EQ(speedOf(0), 0);
  EXPECT_FALSE(builder(0).trainInColScriptt->startcollisionavoid);
  player().wait(0.4f);
  EXPECT_EQ(speedOf(0), 12);
}

TEST_F(ConductorTest, TheTutorialWaitsForEachGesture) {
  start(1);
  const auto expectLesson = [this](std::string_view text) {
    player().waitFor(
        text, [text] { return Player::sees(text); }, 30);
    // Twenty seconds without a gesture must not move the tutorial on.
    player().wait(20);
    EXPECT_TRUE(Player::sees(text));
  };
  expectLesson("TAP ON TRAIN TO STOP");
  ConductorBot::tapTrain(player(), 1);
  expectLesson("SWIPE FROM TRAIN TO TRACK TO CREAT JUNCTION");
  ConductorBot::dragTrain(player(), 0, zOfRow(1));
  expectLesson("TAP ON TRAIN TO START");
  ConductorBot::tapTrain(player(), 1);
  awaitOutcome();
  EXPECT_EQ(outcome(), Outcome::Won);
}

TEST_F(ConductorTest, WildDragsNeverDerailOrStrandATrain) {
  // A fixed seed repeats the same drags in every run, so a failure can be reproduced.
  Random random(3);
  for (const int number : {2, 5, 7, 10, 12, 17}) {
    start(number);
    while (manager().verdict() == Verdict::Open) {
      for (const Ref<ConnectTracksconductor>& train : Scenes::findAll<ConnectTracksconductor>()) {
        const Vec3 before = train->object().position();
        const Vec2 from = Player::screenPointOf(before);
        // A train outside the screen cannot be touched, so it is left alone in this round.
        if (!Rect{{}, Screen::size()}.contains(from)) continue;
        player().drag(from, Screen::size() * Vec2(random.unit(), random.range(0.2f, 0.8f)), 0.3f);
        // At a speed of 12 a train covers about 3.6 units during the drag, so 6 or more means that
        // it was thrown to another place.
        EXPECT_LT(distance(before, train->object().position()), 6) << "level " << number;
      }
      player().wait(0.3f);
      // This also ends the loop, which would run forever if a stranded train kept the verdict
      // open.
      ASSERT_LT(game().elapsedSeconds(), 900) << "a train is stranded in level " << number;
    }
  }
}

}  // namespace
}  // namespace lumbreck::track_puzzle
