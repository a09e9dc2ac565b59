/*
 * Plays the track puzzle levels through real screen input and checks the train, the strips a
 * finger draws, the toys beside the line and the level file reader. Most tests open or start a
 * level by number, turn world points into screen points for the finger, and wait for a state
 * instead of a fixed time. The builder, the engine and the game manager are reached through static
 * instances that belong to the current scene, so they have to be fetched again after each load.
 * The last test needs no running game and reads maps from text.
 */
#include "content/scenes/track_puzzle/level_files.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/modes/track/connect_tracks.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "game/modes/track/pickups.h"
#include "game/modes/track/puzzle_train.h"
#include "kits/spline/control_point.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"
#include "play/play_test.h"
#include "playtest/bot.h"
#include "playtest/bots/junction_bots.h"

namespace lumbreck::track_puzzle {
namespace {

class TrackPuzzleTest : public PlayTest {
 protected:
  void open(int number) {
    // Scene ids follow the level numbers: level 1 is the scene one above the host's id.
    game().load(kTrackPuzzleHostId + number);
    level = TrackLevel::load(number);
    player().wait(1);
  }
  void start(int number) {
    open(number);
    player().tap("StartBtn");
  }
  void runUntilEngineIsAt(float x) {
    player().waitFor("the engine", [x] { return engine().x >= x; });
  }
  void awaitOutcome() {
    player().waitFor(
        "the result", [] { return outcome() != Outcome::None; }, 60);
  }
  void awaitNewScene() {
    // Must be called while the old scene still stands. The handle turns empty when that scene's
    // manager is destroyed, and only then is it certain that later checks look at the new one.
    const Ref<LevelManager> old = GameManagerTrainInControl::instance;
    player().waitFor("the scene to go", [old] { return !old; });
    player().waitFrame();
    game().finishLoading();
  }
  void moveTo(Vec3 world) {
    // The screen point is worked out again in each of the six frames, so the finger stays over the
    // same place in the world even if the view shifts.
    for (int frame = 0; frame < 6; ++frame) player().move(Player::screenPointOf(world));
  }

  static ConnectTracks& builder() { return *ConnectTracks::instance; }
  static Vec3 engine() { return builder().referencePoint->position(); }
  // Each strip carries one ScriptRefrencer, so counting those counts the strips in the scene.
  static int strips() { return static_cast<int>(Scenes::findAll<ScriptRefrencer>().size()); }

  TrackLevel level;
};

TEST_F(TrackPuzzleTest, AWinPaysAndUnlocksOnceAndNextLeadsOn) {
  Prefs::setInt("TrainInCtrlUnlocked", 2);
  open(1);
  EXPECT_TRUE(Screen::isPortrait());
  // The level opens with time standing still.
  EXPECT_EQ(Time::scale(), 0);

  solveCurrentLevel(player());
  player().wait(2);
  EXPECT_TRUE(Player::sees("Coins:500"));
  EXPECT_EQ(Prefs::getInt("TrainInCtrlUnlocked"), 3);
  EXPECT_GE(Score::instance->scoreValue, 12);

  player().tap("NextBtn");
  // Asks for the next level a second time, on top of the tap. The checks below show that this
  // neither skips a level nor pays again: level 2 is shown and the coins stay at 500.
  GameManagerTrainInControl::instance->MyLoadNextLevel();
  awaitNewScene();
  // The stored id rises by one with each level: 77 for level 2 here, and 78 for level 3 in the
  // restart test below.
  EXPECT_EQ(Prefs::getInt("LevelLoadDB"), 77);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
  EXPECT_TRUE(Player::sees("Level 2"));
}

TEST_F(TrackPuzzleTest, TheLastLevelLeadsToTheMenuInLandscape) {
  Prefs::setInt("TrainInCtrlUnlocked", 50);
  open(kTrackPuzzleLevels.count());
  solveCurrentLevel(player());
  // The win of level 1 above raised 2 to 3, but the last level has nothing to unlock, so 50 must
  // not become 51.
  EXPECT_EQ(Prefs::getInt("TrainInCtrlUnlocked"), 50);
  player().tapWhenShown("NextBtn");
  awaitNewScene();

  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
  EXPECT_FALSE(Screen::isPortrait());
}

TEST_F(TrackPuzzleTest, NoLevelIsWonByStartingIt) {
  for (int number = 3; number <= kTrackPuzzleLevels.count(); ++number) {
    start(number);
    // Holding the button doubles the time scale, which shortens the wait. No strip is drawn, so a
    // level that could be won this way would need no building at all.
    player().press("RaceBtn");
    awaitOutcome();
    player().release();
    EXPECT_EQ(outcome(), Outcome::Lost) << "level " << number;
  }
}

TEST_F(TrackPuzzleTest, ACrashedTrainCollectsNoReward) {
  start(3);
  // The order matters: the crash comes first, and the completion reported after it must neither
  // turn the result into a win nor pay coins.
  builder().trainInColScriptt->CollisionWithTrain(true);
  builder().trainInColScriptt->LevelComplete_Click();
  awaitOutcome();
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
}

TEST_F(TrackPuzzleTest, PauseFastForwardAndARestartThatACrashCannotHoldUp) {
  start(3);
  player().press("RaceBtn");
  player().waitFrame();
  // Fast-forward lasts as long as the finger is down. After the pause, time goes on at 1, not at
  // 2.
  EXPECT_EQ(Time::scale(), 2);
  player().release();
  player().tap("PauseBtn");
  player().wait(2);
  EXPECT_EQ(Time::scale(), 0);
  player().tap("ResumeBtn");
  EXPECT_EQ(Time::scale(), 1);

  // The verdict is already Lost here. The pause and the restart have to get through all the same,
  // and the new scene must begin with no outcome.
  player().waitFor("the crash", [] { return GameManagerTrainInControl::instance->verdict() == Verdict::Lost; });
  player().wait(0.5f);
  player().tap("PauseBtn");
  player().wait(0.3f);
  player().tap("RestartBtn");
  awaitNewScene();
  EXPECT_EQ(outcome(), Outcome::None);
  EXPECT_EQ(Prefs::getInt("LevelLoadDB"), 78);
}

TEST_F(TrackPuzzleTest, AStripDocksComesLooseAndLeavesNothingBehind) {
  start(3);
  const auto [from, to] = level.solution.front();
  runUntilEngineIsAt(from.x - 40);
  // Neither point is the start of a junction: the first has the right x but lies on the target's
  // line, the second is the engine itself. A press on either must draw nothing.
  for (const Vec3& refused : {Vec3(from.x, 0, to.z), engine()}) {
    player().press(Player::screenPointOf(refused));
    EXPECT_EQ(strips(), 0);
    player().release();
  }

  player().press(Player::screenPointOf(from));
  EXPECT_EQ(strips(), 1);
  // Time runs at half speed while a strip is held.
  EXPECT_EQ(Time::scale(), 0.5f);
  moveTo(from + kRight * 40.f);
  EXPECT_EQ(builder().NumberOfNodes, BuildState::Started);
  moveTo(to);
  EXPECT_EQ(builder().NumberOfNodes, BuildState::Docked);
  // Pulls the docked end off again before letting go. Released while docked, the strip would be
  // laid and no other could be begun, as the next test shows; released loose, it vanishes and
  // building is open at once.
  moveTo(from + kRight * 40.f);
  EXPECT_EQ(builder().NumberOfNodes, BuildState::Started);

  player().release();
  EXPECT_EQ(strips(), 0);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(builder().canCreate);
}

TEST_F(TrackPuzzleTest, AJunctionHeldUnderTheEnginesNoseIsStillTaken) {
  // Few frames a second mean long steps, so the engine could pass the start of a junction between
  // two frames. The option needs the restart to take effect.
  options.framesPerSecond = 12;
  restart();
  start(3);
  const auto [from, to] = level.solution.front();
  runUntilEngineIsAt(from.x - 20);
  // Begins 6 units ahead of where the engine is now, not at the solution's own starting point.
  TrackBot::drag(player(), engine() + kRight * 6.f, to);
  player().waitFrame();
  EXPECT_FALSE(builder().canCreate);

  player().waitFor("the next track", [] { return builder().canCreate; });
  player().wait(0.5f);
  // Both lines run along x, so the engine's z tells which one it is on: it has to be that of the
  // target.
  EXPECT_NEAR(engine().z, to.z, 0.1f);
}

TEST_F(TrackPuzzleTest, WildDragsNeverDerailTheTrain) {
  // The fixed seed gives the same sequence of drags on every run.
  Random random(7);
  int junctions = 0;
  for (const int number : {7, 12, 20, 26, 32, 40}) {
    start(number);
    Vec3 last = engine();
    // The exchange returns the position of the frame before and stores the new one. A step of 1
    // unit or more in a single frame counts as a jump off the track. The hook refers to last,
    // which lives for one pass of the loop, so it is cleared at the end of the pass.
    game().afterFrame = [&] { EXPECT_LT(distance(std::exchange(last, engine()), engine()), 1) << "level " << number; };
    while (GameManagerTrainInControl::instance->verdict() == Verdict::Open) {
      // From 4 units behind the engine to 60 ahead of it, so that some drags catch a junction and
      // others miss.
      const Vec2 from = Player::screenPointOf(engine() + kRight * random.range(-4, 60));
      const Vec2 to = Screen::size() * Vec2(random.unit(), random.range(0.1f, 0.8f));
      player().drag(from, to, random.range(0.02f, 0.8f));
      ASSERT_LT(game().elapsedSeconds(), 900) << "the train is stranded in level " << number;
    }
    game().afterFrame = {};
    // Counts the strips left at the end of each level. Without a minimum over the six levels the
    // test would also pass if no drag ever built anything.
    junctions += strips();
  }
  EXPECT_GT(junctions, 5);
}

TEST_F(TrackPuzzleTest, AFingerPlaysWithEachToyBesideTheLinesAndLeavesTheLevelAsItWas) {
  open(1);
  const auto found = [](std::string_view name) { return Scenes::findByName(name); };
  const Ref<SceneObject> crate = found("ToyCrate");
  const Ref<SceneObject> engine = found("ToyEngine");
  const Ref<SceneObject> loose = found("LooseRail");
  const Ref<SceneObject> fixed = found("FixedRail")->child(0);
  const Ref<SceneObject> gap = fixed->child(1);
  ASSERT_TRUE(crate && engine && loose && found("Cube23"));

  const Vec3 rest = crate->position();
  const Vec3 pushedTo = rest + Vec3(-3, 0, 4);
  player().drag(Player::screenPointOf(rest), Player::screenPointOf(pushedTo), 0.5f);
  EXPECT_LT(distance(crate->position(), pushedTo), 0.3f) << "it stays under the finger, on the ground";
  player().drag(Player::screenPointOf(pushedTo), Player::screenPointOf(pushedTo + kRight * 40.f), 0.5f);
  // The finger ends 37 units to the right of where the crate first stood (-3 + 40), yet the crate
  // may end less than 5 units to the right of it.
  EXPECT_LT(crate->position().x, rest.x + 5) << "and out of the loop";

  const Spline& loop = *engine->get<SplineController>()->spline();
  for (const float along : {0.f, 0.5f}) {
    // Turns a share of the loop's length into a spline parameter: 0 is its beginning and 0.5 the
    // point half the length further on.
    const Vec3 pointed = loop.position(loop.parameterAt(along * loop.length()));
    player().press(Player::screenPointOf(pointed));
    player().wait(0.1f);
    EXPECT_LT(distance(engine->position(), pointed), 1) << along;
    player().release();
  }

  // Rails join only while the level runs.
  player().tap("StartBtn");
  const ControlPoint& end = *loose->child(0).child(0).get<ControlPoint>();
  // The way on the screen from the rail's free end to the gap. Dragging the rail by its middle
  // over the same distance brings that end to the gap.
  const Vec2 shift = Player::screenPointOf(gap->position()) - Player::screenPointOf(end.position());
  const Vec2 middle = Player::screenPointOf(loose->position() + loose->rotation() * (kRight * 5.f));
  player().drag(middle, middle + shift, 0.6f);
  player().waitFor(
      "the rails to join", [&] { return static_cast<bool>(end.connection()); }, 1);
  player().wait(0.5f);
  // Taken half a second after joining, when the rail should have settled, as the later drag is
  // compared with exactly this position.
  const Vec3 laidAt = loose->position();
  EXPECT_NEAR(laidAt.z, fixed->child(0).position().z, 1e-3f) << "in line";
  EXPECT_NEAR(laidAt.y, fixed->child(0).position().y, 1e-3f);
  EXPECT_LT(distance(laidAt, gap->position()), 1.6f);
  const Vec2 laid = Player::screenPointOf(loose->position() + loose->rotation() * (kRight * 5.f));
  player().drag(laid, laid + Vec2(80, 0), 0.3f);
  EXPECT_EQ(loose->position(), laidAt) << "a laid rail stays";
  player().wait(1.5f);
  EXPECT_LT(distance(found("RailTrolley")->position(), found("TrolleyStop")->position()), 1e-3f)
      << "the trolley has ridden over the joined rail";

  EXPECT_EQ(outcome(), Outcome::None);
  // Solving the level after all this play shows that the toys leave the real track alone.
  solveCurrentLevel(player());
  EXPECT_EQ(outcome(), Outcome::Won);
}

TEST_F(TrackPuzzleTest, TheSecondLevelOpensBuildingOnlyAfterFastForward) {
  start(2);
  player().waitFor("the lesson", [] { return Player::canTap("RaceBtn"); });
  // A touch on the line ahead must not open building, and the engine stands still until the button
  // is pressed.
  player().tapAt(Player::screenPointOf(engine() + kRight * 30.f));
  EXPECT_FALSE(builder().canCreate2);
  EXPECT_EQ(builder().engineSplineController->speed(), 0);

  player().press("RaceBtn");
  player().wait(0.1f);
  EXPECT_TRUE(builder().canCreate2);
  EXPECT_EQ(builder().engineSplineController->speed(), 20);
}

TEST(TrackLevelFile, ABadMapNamesItsField) {
  // Columns are counted from 0, so the x in "=S=x=G=" is in column 3. In the second map the row
  // below is only two characters wide and gives the bend in column 3 nothing to lead to. The third
  // has a start but no G.
  for (const auto& [map, complaint] : {std::pair{R"(["=S=x=G="])", "map[0]: 'x' in column 3"},
                                       {R"(["=S=v=G=", "  "])", "map[0]: the bend in column 3"},
                                       {R"(["=S==="])", "map: needs a goal"}}) {
    try {
      TrackLevel::read(Json::parse(std::string(R"({"landscape": "snow", "map": )") + map + "}", "Track.json"));
      // Reached only when a bad map is accepted, since read is expected to throw.
      ADD_FAILURE() << map;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string_view(error.what()).find(complaint), std::string_view::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace lumbreck::track_puzzle
