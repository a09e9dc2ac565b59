/*
 * Plays the three board modes, train manager, conductor and traffic, through their buttons and
 * boards, and checks outcomes, coins and stored progress. A test enters a level, then either
 * watches it and only dismisses lessons, lets the solver play it, or works single objects looked
 * up by name. The state is read from the modes' static instances and from `Prefs`, so a level has
 * to be entered before an instance is used. Two tests need no running game and read the level
 * plans directly.
 */
#include <fmt/core.h>

#include "content/scenes/manager/manager_level.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "game/modes/manager/junctions.h"
#include "game/modes/manager/route_dragging.h"
#include "game/modes/manager/signals.h"
#include "game/modes/manager/train_controls.h"
#include "game/modes/traffic/road_signals.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/modes/traffic/traffic_manager.h"
#include "kits/analytics/file_analytics_kit.h"
#include "play/play_test.h"
#include "playtest/bots/manager_bot.h"
#include "playtest/menu_route.h"

namespace lumbreck {
namespace {

using manager::GAmeManager;
using traffic::TrafficManager;

class ManagementTest : public PlayTest {
 protected:
  /// Does nothing but dismiss lessons.
  Outcome watch() {
    // The condition has a side effect: while waiting, it taps away each lesson as soon as its
    // button can be tapped, since an open lesson stops the clock and the level would not end.
    const auto isOver = [&] {
      if (Player::canTap("GotItBtn")) player().tap("GotItBtn");
      return outcome() != Outcome::None;
    };
    player().waitFor("the level to end", isOver, 120);
    // The outcome is read again after half a second, so the caller gets the one that stands once
    // the end has played on.
    player().wait(0.5f);
    return outcome();
  }
  // Both waits are needed. Without the first, the second would be met at once, before the load has
  // begun. Call this soon after the tap, because a load that is already over would never meet the
  // first.
  void waitForLoad() {
    player().waitFor("a load to begin", Sceneloader::IsLoading);
    player().waitFor("the load to end", [] { return !Sceneloader::IsLoading(); });
  }
  // The object must exist and carry a `T`, as nothing is checked here. The reference belongs to
  // the loaded scene, so fetch it again after a load.
  template <class T>
  static T& onBoard(std::string_view name) {
    return *Scenes::findByName(name)->get<T>();
  }
};

class TrainManagerPlay : public ManagementTest {
 protected:
  void start(int level) {
    ManagerBot::enter(player(), level);
    ManagerBot::start(player());
  }
  // `train` counts from 0 in the order of the level's `Trains`.
  static Vec3 engineOf(int train) {
    const auto& level = *GAmeManager::_instace->LevelDataGObjs[GAmeManager::Current_Level];
    return level.get<manager::Level_Data>()->Trains.at(train)->findDescendant("Engine")->position();
  }
};

TEST_F(TrainManagerPlay, NoLevelIsWonByOnlyStartingIt) {
  for (int level = 1; level <= manager::kLevelCount; ++level) {
    start(level);
    EXPECT_EQ(watch(), Outcome::Lost) << "level " << level;
  }
  // Checked once after all levels, so a reward paid in any of them would show.
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
}

TEST_F(TrainManagerPlay, AClearPaysOnceAndAQuickNextLeavesTheNextLevelRunning) {
  bootToMenu();
  menu_route::unlockEverything();
  Prefs::setInt("unlockLevels", 2);
  // The menu is loaded again after the progress was written, so that it shows the new values. The
  // coins are noted here because only the gain from the level counts.
  game().load(kMenuId);
  const int coins = Prefs::getInt("ScoreDB");
  menu_route::enterLevel(player(), "manager", 2);
  solveCurrentLevel(player());
  // The solved level has already been completed once. This second call must not pay again, which
  // the check for exactly 300 more coins would catch.
  GAmeManager::_instace->LevelComplete();

  player().tapWhenShown("NextBtn");
  ManagerBot::start(player());
  // Two seconds give anything left over from the cleared level time to act, and the new level must
  // still run at full speed.
  player().wait(2);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_TRUE(Player::sees("Level 3"));

  // The values are read after a restart, so they must have been stored. Clearing level 2 leaves
  // `unlockLevels` at 4, just as clearing level 1 leaves 3 in the conductor's test.
  restart();
  EXPECT_EQ(Prefs::getInt("ScoreDB"), coins + 300);
  EXPECT_EQ(Prefs::getInt("unlockLevels"), 4);
  EXPECT_EQ(Prefs::getInt("Currentlevel"), 2);
}

TEST_F(TrainManagerPlay, AStoredLevelOutOfRangeIsTheNearestAndTheLastLeadsToTheMenu) {
  // Numbers below the range lead to the first level and numbers above it to the last.
  ManagerBot::enter(player(), -7);
  EXPECT_TRUE(Player::sees("The first signal"));
  ManagerBot::enter(player(), 99);
  solveCurrentLevel(player());
  EXPECT_EQ(Prefs::getInt("unlockLevels"), 22);
  player().tapWhenShown("NextBtn");
  waitForLoad();
  player().wait(2);
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TrainManagerPlay, APauseOutlastsTheTrainsLeavingByThemselves) {
  ManagerBot::enter(player(), 5);
  // Taps the start button itself, not `ManagerBot::start`, so that the trains wait for their own
  // delay of five seconds. The pause comes after 4.2 seconds and lasts beyond that delay, to about
  // 7.2, and the trains' leaving must not set the clock going again.
  player().tap("StartBtn");
  player().wait(4.2f);
  player().tap("PauseBtn");
  player().wait(3);
  EXPECT_TRUE(GAmeManager::_instace->StartAll2dTrains);
  EXPECT_EQ(Time::scale(), 0);
  player().tap("ResumeBtn");
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TrainManagerPlay, PointsAreLockedUnderATrainAndAWrongShedFails) {
  start(5);
  auto& points = onBoard<manager::Change_Path>("Points 1");
  // `PathDecider` is true while a train is on the points. The first tap falls in that time and
  // must change nothing; after 1.6 seconds the train is clear and the same tap switches the
  // branch.
  player().waitFor("the train to reach the points", [&] { return points.PathDecider; });
  ManagerBot::tapOnBoard(player(), "Points 1");
  EXPECT_TRUE(points.Right_Path->isActive());
  player().wait(1.6f);
  ManagerBot::tapOnBoard(player(), "Points 1");
  EXPECT_TRUE(points.Left_Path->isActive());

  // The switched points now send a later train to the wrong shed, which loses the level.
  EXPECT_EQ(watch(), Outcome::Lost);
  EXPECT_TRUE(Player::sees("went the wrong way"));
  player().tapWhenShown("RestartBtn");
  waitForLoad();
  EXPECT_TRUE(Player::canTap("StartBtn"));
}

TEST_F(TrainManagerPlay, ASecondFingerWorksOneThingWhileTheFirstHurriesTheTrains) {
  start(11);
  player().waitFrame();
  // The button is pressed and not released, so the first finger stays down for the rest of the
  // test.
  player().press("SpeedBtn");
  const Vec3 before = engineOf(0);
  player().wait(1);
  // One second with the button held must carry the engine about 55 units.
  EXPECT_NEAR(distance(engineOf(0), before), 55, 2);

  // The last argument is the second finger. Signal 2 is never tapped and has to stay at stop,
  // which shows that a tap works one thing only.
  for (const char* name : {"Signal 1", "Points 1", "Goods 1"}) ManagerBot::tapOnBoard(player(), name, 1);
  EXPECT_FALSE(onBoard<manager::Signal>("Signal 1").StopBool);
  EXPECT_TRUE(onBoard<manager::Signal>("Signal 2").StopBool);
  EXPECT_TRUE(onBoard<manager::Change_Path>("Points 1").Left_Path->isActive());
  EXPECT_TRUE(onBoard<manager::GetTrainInfo>("Goods 1").InputEventBool);
}

TEST(TrainManagerLevels, SolutionsLeaveAPersonTimeBetweenTaps) {
  for (const manager::LevelSeries* series : {&manager::kManagerSeries, &manager::kConductorSeries}) {
    for (int level = 1; level <= series->levelCount; ++level) {
      float last = -kInfinity;
      for (const manager::LevelPlan::Tap& tap : manager::LevelPlan::load(level, *series).solution) {
        // `std::exchange` returns the previous tap's time while it stores this one. Taps at 3.0
        // and 3.5 give 0.5 and fail, and so does a list out of order, whose gap is negative. The
        // first tap is measured from minus infinity and always passes.
        EXPECT_GT(tap.seconds - std::exchange(last, tap.seconds), 0.6f) << series->folder << " " << level;
      }
    }
  }
}

TEST(TrainManagerLevels, AMistakeIsReportedWithItsField) {
  // Each field breaks one rule of the plan below, which has a single track along y = 0 and only a
  // red shed: the signal lies 9 off the track, the points have no second track to branch to, and
  // the blue train has no shed.
  const std::pair<const char*, const char*> mistakes[] = {
      {R"("signals": [[0, 9]])", "signals[0]: lies on no track"},
      {R"("points": [[0, 0]])", "points[0]: is no junction"},
      {R"("trains": [{"color": "blue", "from": [-120, 0], "after": 0}])", "trains[0].color: has no shed"}};
  for (const auto& [field, message] : mistakes) {
    const std::string text = fmt::format(R"({{"title": "", "goal": "", "landscape": "city", {},
        "tracks": [[[-120, 0], [120, 0]]], "sheds": {{"red": [120, 0]}}}})",
                                         field);
    try {
      manager::LevelPlan::read(Json::parse(text, "level"));
      // Reached only if reading the plan did not throw.
      ADD_FAILURE() << field;
    } catch (const JsonError& error) {
      // The message begins with the name given to `Json::parse`, so "level: " comes before the
      // field.
      EXPECT_EQ(error.what(), fmt::format("level: {}", message));
    }
  }
}

class TrainConductorPlay : public ManagementTest {
 protected:
  void start(int level) {
    ManagerBot::enterConductors(player(), level);
    ManagerBot::start(player());
  }
  /// As the bot does it.
  void dragHandleOntoRing() {
    // The ring is found by its tag, which goes away when the way closes, so the drag has to come
    // before that.
    const Vec3 ring = Scenes::findWithTag(manager::kRerouteTag)->position();
    player().drag(Player::screenPointOf(Scenes::findByName("Handle 1")->position()), Player::screenPointOf(ring), 0.5f);
  }
  /// Waits for the points to be locked under a train and freed again, dismissing lessons on the way.
  void waitForTrainOver(const manager::Change_Path& points) {
    // Builds a condition that waits for the given lock state. `locked` is copied, because the
    // returned function outlives this call's parameter.
    const auto dismissing = [&](bool locked) {
      return [&, locked] {
        if (Player::canTap("GotItBtn")) player().tap("GotItBtn");
        return points.PathDecider == locked;
      };
    };
    // The points are free before the train comes, so waiting only for that would return at once.
    player().waitFor("a train on the points", dismissing(true));
    player().waitFor("the points to be free", dismissing(false));
    // Leaves the points a moment to go back before the caller looks at them.
    player().wait(0.3f);
  }
};

TEST_F(TrainConductorPlay, NoLevelIsWonByOnlyStartingIt) {
  for (int level = 1; level <= manager::kConductorLevelCount; ++level) {
    start(level);
    EXPECT_EQ(watch(), Outcome::Lost) << "level " << level;
  }
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
}

TEST_F(TrainConductorPlay, TheHandleDroppedOnTheRingSendsTheTrainDownTheBranch) {
  start(1);
  EXPECT_EQ(LevelIdentity::CurrentName(), "Train conductor mode");
  // The level's own Go button has let the trains go before the five seconds are up.
  EXPECT_TRUE(GAmeManager::_instace->StartAll2dTrains);
  EXPECT_TRUE(Player::sees("Every train to the shed of its colour"));

  const auto& conductor = *Scenes::find<manager::trainconductor>();
  // Taken before the drop, because the drop changes the route.
  const std::size_t routeLength = conductor.Trainsplinepoints.size();
  // The tagged object's name is a number, the index of its entry in `changepoints`.
  const int branch = std::stoi(Scenes::findWithTag(manager::kRerouteTag)->name());
  const Vec3 rest = Scenes::findByName("Handle 1")->position();
  dragHandleOntoRing();
  player().waitFrame();
  // The drop hangs the branch's point under the train's spline as one more child and empties the
  // route's entry after it, while the handle goes back to where it was.
  EXPECT_EQ(conductor.trainsplin->childCount(), routeLength + 1);
  EXPECT_EQ(conductor.changepoints[branch]->parent(), conductor.trainsplin.get());
  EXPECT_FALSE(conductor.Trainsplinepoints[branch + 1]);
  EXPECT_LT(distance(Scenes::findByName("Handle 1")->position(), rest), 0.01f);

  EXPECT_EQ(watch(), Outcome::Won);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 300);
  // The conductor keeps its progress under its own keys, and the train manager's key has to stay
  // at 0.
  EXPECT_EQ(Prefs::getInt("unlockLevelsCTM"), 3);
  EXPECT_EQ(Prefs::getInt("Currentlevelconductor"), 0);
  EXPECT_EQ(Prefs::getInt("unlockLevels"), 0);
}

TEST_F(TrainConductorPlay, TheRouteLessonStopsTheClockAndLookPutsTheFailureAway) {
  start(1);
  player().waitFor("the lesson", [] { return Player::canTap("GotItBtn"); });
  // The lesson is left open for a second to show that it holds the clock at 0.
  player().wait(1);
  EXPECT_EQ(Time::scale(), 0);
  player().tap("GotItBtn");
  player().waitFrame();
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(Player::canTap("GotItBtn"));

  // Once the tag is gone the branch can't be chosen any more, so the level has to be lost.
  player().waitFor("the way to close", [] { return !Scenes::findWithTag(manager::kRerouteTag); });
  EXPECT_EQ(watch(), Outcome::Lost);
  player().tap("LookBtn");
  EXPECT_FALSE(GAmeManager::_instace->GameFailed->isActive());
  EXPECT_FALSE(GAmeManager::_instace->StartAll2dTrains);
  // Looking puts the failure panel away along with its buttons, so the restart is reached through
  // the pause panel.
  player().tap("PauseBtn");
  player().tapWhenShown("RestartBtn");
  waitForLoad();
  EXPECT_TRUE(Player::canTap("StartBtn"));
}

TEST_F(TrainConductorPlay, PointsGoBackToStraightOnBehindEveryTrainButAGoodsTrain) {
  start(2);
  auto& points = onBoard<manager::Change_Path>("Points 1");
  // Three trains cross in turn. The points are switched to the left before the first and the
  // second: they return to the right behind the first, stay left behind the second, a goods train,
  // and return behind the third without another tap.
  ManagerBot::tapOnBoard(player(), "Points 1");
  waitForTrainOver(points);
  EXPECT_TRUE(points.Right_Path->isActive()) << "behind the first train";
  ManagerBot::tapOnBoard(player(), "Points 1");
  waitForTrainOver(points);
  EXPECT_TRUE(points.Left_Path->isActive()) << "behind the goods train";
  waitForTrainOver(points);
  EXPECT_TRUE(points.Right_Path->isActive()) << "behind the train after it";
  EXPECT_EQ(watch(), Outcome::Won);
}

TEST_F(TrainConductorPlay, ALeverWorksItsSignalFromTheSignalBox) {
  start(3);
  EXPECT_FALSE(Player::sees("Every train to the shed of its colour"));
  const auto& lever = onBoard<manager::Signal>("Signal 2");
  const auto& box = onBoard<manager::StopSecond_Trigger>("Signal 1");
  // A tap on the lever clears the signal and switches its trigger's collider on; a second tap
  // undoes both. The signal box itself stays at stop meanwhile.
  player().tap("Lever 2");
  EXPECT_FALSE(lever.StopBool);
  EXPECT_TRUE(lever.TriggerCol->get<BoxCollider>()->isEnabled());
  EXPECT_TRUE(box.StopBool);
  player().tap("Lever 2");
  EXPECT_TRUE(lever.StopBool);
  EXPECT_FALSE(lever.TriggerCol->get<BoxCollider>()->isEnabled());
}

TEST_F(TrainConductorPlay, TheYardOpensFromTheConductorsListAndSharesItsProgress) {
  bootToMenu();
  menu_route::unlockEverything();
  // With 2 stored, the yard must offer level 2 and refuse level 3, as it goes by the conductor's
  // own count.
  Prefs::setInt("unlockLevelsCTM", 2);
  game().load(kMenuId);
  menu_route::openModes(player());
  menu_route::openLevelList(player(), "conductor");
  menu_route::tap(player(), "YardBtn");
  EXPECT_TRUE(Player::canTap("Level2"));
  EXPECT_FALSE(Player::canTap("Level3"));
  menu_route::tap(player(), "BackBtn");
  EXPECT_TRUE(Player::canTap("YardBtn"));
  menu_route::tap(player(), "YardBtn");
  menu_route::chooseLevel(player(), 2);
  EXPECT_EQ(LevelIdentity::CurrentId(), kTrainConductorId);
  EXPECT_TRUE(Player::sees("Back to straight on"));
  menu_route::tap(player(), "StartBtn");
  player().wait(1.5f);
  // A missing file reads as empty text, so the search below fails and no error is thrown here.
  const std::string events = readFile(savedDataPath(FileAnalyticsKit::kFileName)).value_or("");
  EXPECT_NE(events.find("start_conductor_2"), std::string::npos) << events;
}

class TrafficManagerPlay : public ManagementTest {
 protected:
  void start(int level) {
    // A traffic level's scene id is the host's id plus the level, counted from 1.
    game().load(kTrafficHostId + level);
    player().tap("StartBtn");
  }
};

TEST_F(TrafficManagerPlay, NoLevelAfterTheLessonIsWonByOnlyStartingIt) {
  // Level 1 is the lesson and is left out.
  for (int level = 2; level <= kTrafficLevels.count(); ++level) {
    start(level);
    EXPECT_EQ(watch(), Outcome::Lost) << "level " << level;
    EXPECT_TRUE(Player::sees("A train hit a car")) << "level " << level;
  }
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 0);
}

TEST_F(TrafficManagerPlay, InTheLessonNoWarningAsksForTapsThatTheGatesDoNotAnswer) {
  start(1);
  const auto warns = [] { return static_cast<bool>(Scenes::findByName("Warning")); };
  for (int step = 0; step < 4; ++step) {
    player().waitFor(
        "the lesson's next step",
        [&] {
          // Checked on every look while waiting, so a warning that shows only briefly before the
          // step can be caught too.
          EXPECT_FALSE(warns()) << "step " << step;
          return Player::canTap("LessonBtn");
        },
        30);
    player().tap("LessonBtn");
  }
  // The gates are the player's now, and so is the train on its way back, which is announced.
  player().waitFor("the warning of the train's return", warns, 30);
  const auto gates = Scenes::findAll<traffic::trafficLight>();
  // All gates are tapped before any is checked, so a tap that also worked another gate would show.
  for (const auto& gate : gates) player().tapAt(Player::screenPointOf(gate->object().position()));
  for (const auto& gate : gates) EXPECT_FALSE(gate->StopBool) << "a closed gate";
}

TEST_F(TrafficManagerPlay, ClosedGatesRunOutOfTimeFromTheFourthLevelOn) {
  for (const int level : {3, 4}) {
    start(level);
    for (const auto& gate : Scenes::findAll<traffic::trafficLight>()) {
      player().tapAt(Player::screenPointOf(gate->object().position()));
    }
    // The limit has to fall between 54 and 58 seconds. Level 3 goes through the same waits and
    // must show no limit.
    player().wait(54);
    EXPECT_EQ(outcome(), Outcome::None);
    player().wait(4);
    EXPECT_EQ(Player::sees("Time is up"), level == 4);
  }
}

TEST_F(TrafficManagerPlay, AClearPaysOnceAndNextReachesTheLastLevelAndThenTheMenu) {
  start(14);
  solveCurrentLevel(player());
  // By now the level has frozen, so Next is tried here from a frozen level, and below from one
  // still running.
  player().wait(3);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
  EXPECT_EQ(Prefs::getInt("unlocktrafficmngrLevels"), 15);
  player().tap("NextBtn");
  waitForLoad();
  EXPECT_TRUE(Player::sees("Level 15"));

  solveCurrentLevel(player());
  // Before the level has frozen, which must not hold up the way out.
  player().tapWhenShown("NextBtn");
  waitForLoad();
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
}

TEST_F(TrafficManagerPlay, AStoredLevelOutOfRangeIsTheNearest) {
  for (const auto& [stored, played] : {std::pair{0, 1}, {40, 15}}) {
    Prefs::setInt(traffic::kLevelKey, stored);
    // Loads the host's id without adding a level, so the level comes from the stored number: 0 is
    // played as 1 and 40 as 15.
    game().load(kTrafficHostId);
    EXPECT_EQ(TrafficManager::_instance->currentlevel, played);
    EXPECT_TRUE(TrafficManager::_instance->trafficleveldataScript);
  }
}

}  // namespace
}  // namespace lumbreck
