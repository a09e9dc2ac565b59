/*
 * Plays whole career levels with bots and checks the coins, stars and messages that result. Most
 * tests write a short level as text, load it, let a driver run it to its station and compare the
 * gain with a full reward of 1400 less the expected loss. Progress is held in Prefs, so tests set
 * up earlier progress there before the run and read the new state from it afterwards. Others watch
 * each frame through afterFrame, for things that show only for a while.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/box.h"
#include "game/levels/level_identity.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/missions/game_master.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"
#include "playtest/bots/driving_bot.h"

namespace lumbreck {
namespace {

/// Past the levels that give braking lessons.
constexpr int kLevel = 13;
constexpr float kStation = 900;
constexpr float kRevealSeconds = 7;

/// Its middle station is a stop on the way.
constexpr std::string_view kLineWithAStop =
    R"({"id": 13, "name": "Career04", "landscape": "desert", "route": [{"straight": 1300}],
        "along": [{"at": 110, "station": "A"}, {"at": 300, "speedLimit": 45}, {"at": 600, "station": "B"},
                  {"at": 900, "speedLimit": 70}, {"at": 1140, "station": "C", "final": true}], "targetSeconds": 130})";

// The settings are spliced in as JSON members with a comma after them, so they must hold at least
// one member and no trailing comma. Doubled braces are how fmt writes a single one.
std::string shortLine(int id, std::string_view name, std::string_view settings) {
  return fmt::format(R"({{"id": {}, "name": "{}", "landscape": "desert", {}, "route": [{{"straight": 1060}}],
      "along": [{{"at": 110, "station": "A"}}, {{"at": 400, "speedLimit": 70}},
                {{"at": {}, "station": "B", "final": true}}]}})",
                     id, name, settings, kStation);
}

/// Sees nothing but one place to stop at and, if it cares to, the limits.
class Driver : public DrivingBot {
 public:
  float stopAt = kStation;
  bool keepsLimits = true;
  /// Stands on the brake too early, races on, and stands on it again.
  bool isHarsh = false;

 protected:
  // Drops each full stop that the base class reports, and the speed limits too when they are not
  // to be kept. The one stop at stopAt then takes their place, which lets a test move it past the
  // mark. A harsh driver gets no stop at all, because drive() does its braking.
  std::vector<Restriction> restrictions() const override {
    std::vector<Restriction> kept = DrivingBot::restrictions();
    std::erase_if(kept, [this](const Restriction& each) { return each.speed == 0 || !keepsLimits; });
    if (!isHarsh) kept.push_back({stopAt, kInfinity, 0});
    return kept;
  }

  void drive(Player& player, Cab& cab) override {
    const float left = stopAt - enginePlace();
    // For a stop at 900 the brake is held from 692 to 734 and again from 848 on. Between the two
    // the base class drives, with no stop to slow down for.
    const bool brakes = isHarsh && (left < 52 || (left > 166 && left < 208));
    if (brakes) {
      cab.holdBrake(true);
    } else {
      DrivingBot::drive(player, cab);
    }
  }
};

class CareerTest : public PlayTest {
 protected:
  CareerTest() {
    options.framesPerSecond = 30;
    restart();
  }

  void enter(std::string_view settings = R"("targetSeconds": 100)") {
    playDrivingLevelFrom(shortLine(kLevel, "Career04", settings));
    game().load(kLevel);
  }
  /// The coins that the run has earned.
  int finish(Driver driver = {}) {
    // Counting the difference keeps coins from an earlier run in the same test out of the result.
    const int before = Prefs::getInt("ScoreDB");
    driver.play(player());
    // The coins are read only after the result has had its seven seconds to be revealed.
    player().wait(kRevealSeconds);
    return Prefs::getInt("ScoreDB") - before;
  }
  void takeTheControls() {
    player().tapWhenShown("StartBtn");
    player().tapWhenShown("SkipBtn");
    player().wait(1);
  }
  static GameMaster& master() { return *GameMaster::_instance; }
  // There is a result only once a run has ended, so this is for use after finish().
  static int stars() { return master().careerMissionTracker->result().value().score.stars(); }
  static Rect rectOf(std::string_view name) { return Scenes::findByName(name)->get<ui::Box>()->screenRect(); }
};

TEST_F(CareerTest, ACarefulRunOfTheFirstLevelEarnsEverything) {
  game().load(kCareerLevels.first);
  solveCurrentLevel(player());
  player().wait(kRevealSeconds);

  EXPECT_EQ(Prefs::getInt("CareerStars_10"), 3);
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 1400);
  EXPECT_GE(Prefs::getFloat("CareerComfort_10"), 70);
  // Three stars are far below the 18 that unlock the express.
  EXPECT_FALSE(Prefs::has("Train3"));
  for (const char* text : {"Perfect Stop:", "TOTAL: +1,400 COINS", "3/39 - Unlock Express Train at 18!"}) {
    EXPECT_TRUE(Player::sees(text)) << text;
  }
  EXPECT_FALSE(Player::canTap("NextBtn")) << "the plain panel shows through";

  // The loading screen names the level to come from the moment it shows, a second before the load is asked for.
  player().tap("NextButton");
  // The waits add up, so the checks fall at 0.1, 1.0 and 1.2 seconds after the tap, on both sides
  // of the load.
  for (const float seconds : {0.1f, 0.9f, 0.2f}) {
    player().wait(seconds);
    EXPECT_TRUE(Player::sees("Level 2") && !Player::sees("Level 1")) << seconds;
  }
}

TEST_F(CareerTest, AStopOnTheWayIsShownByItsGlowSinceNothingRatesItAndCostsACarefulRunNothing) {
  playDrivingLevelFrom(kLineWithAStop);
  game().load(kLevel);
  const auto padsShown = [] {
    return std::ranges::count_if(PrecisionParkingZone::All(), [](const Ref<PrecisionParkingZone>& zone) {
      return zone->object().findChild("ReferenceTrackPad")->isActive();
    });
  };
  const Ref<SceneObject> stopOnTheWay = master().StationDistinationPointMulti;
  EXPECT_TRUE(stopOnTheWay->findChild("Glow"));
  EXPECT_FALSE(PrecisionParkingZone::ForCollider(*stopOnTheWay->get<Collider>()));
  // Only changes are recorded. A list of 1 and then 0 means that a single pad was on show from the
  // start, that it went away once, and that the stop on the way never brought up another.
  std::vector shown{padsShown()};
  game().afterFrame = [&] {
    if (padsShown() != shown.back()) shown.push_back(padsShown());
  };
  solveCurrentLevel(player());
  EXPECT_EQ(shown, (decltype(shown){1, 0}));
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 1400) << DrivingBot().score();
}

TEST_F(CareerTest, TheDoorShotAtAStopOnTheWayHasNoDrivingControlsOverIt) {
  playDrivingLevelFrom(kLineWithAStop);
  game().load(kLevel);
  int doorShotFrames = 0;
  std::set<std::string> shownOverIt;
  game().afterFrame = [&] {
    if (!master().ExitCamera0->isActive()) return;
    ++doorShotFrames;
    for (const char* name : {"StopGauge", "Speedometer", "ThrottleCard", "CameraBtnChange", "Minimap"}) {
      if (Scenes::findByName(name)) shownOverIt.insert(name);
    }
  };
  solveCurrentLevel(player());
  // Without this check the test would pass on a run that never showed the door shot.
  EXPECT_GT(doorShotFrames, 0);
  EXPECT_TRUE(shownOverIt.empty()) << fmt::format("{}", fmt::join(shownOverIt, ", "));
}

TEST_F(CareerTest, ALateRunLosesItsTimeBonusButNoStoredStar) {
  Prefs::setInt("CareerStars_13", 3);
  enter(R"("targetSeconds": 30)");
  bool wasTold = false;
  // The message is looked for in every frame and remembered, as it need not still be on the screen
  // when the run is over.
  game().afterFrame = [&] { wasTold = wasTold || Player::sees("ON-TIME BONUS MISSED!"); };
  EXPECT_EQ(finish(), 1400 - 200);
  EXPECT_EQ(stars(), 2);
  // This run earned two stars, but the better result from before must stay.
  EXPECT_EQ(Prefs::getInt("CareerStars_13"), 3);
  EXPECT_TRUE(wasTold);
}

TEST_F(CareerTest, ASpeedingRunIsFined) {
  enter();
  Driver driver;
  driver.keepsLimits = false;
  // Ignoring the limit of 70 costs 150 coins and, as the next check shows, one star.
  EXPECT_EQ(finish(driver), 1400 - 150);
  EXPECT_EQ(Prefs::getInt("CareerStars_13"), 2);
}

TEST_F(CareerTest, AHarshRunLosesTheComfortBonus) {
  enter();
  Driver driver;
  driver.isHarsh = true;
  EXPECT_EQ(finish(driver), 1400 - 250);
  // Comfort is worth 250 coins but no star.
  EXPECT_EQ(stars(), 3);
}

TEST_F(CareerTest, StoppingLateOrPastThePadCostsCoinsAndAStar) {
  struct Case {
    float pastTheMark;
    int coins;
    const char* label;
  };
  // Both stops lie beyond the mark at 900, at 918 and 931. Either one costs a star, and the later
  // one costs twice the coins. The level is entered anew for each case, so that neither run
  // affects the other.
  for (const Case& each : {Case{18, 1400 - 150, "Good Stop:"}, Case{31, 1400 - 300, "Late Stop:"}}) {
    enter();
    Driver driver;
    driver.stopAt += each.pastTheMark;
    EXPECT_EQ(finish(driver), each.coins) << each.label;
    EXPECT_EQ(stars(), 2);
    EXPECT_TRUE(Player::sees(each.label));
  }
}

TEST_F(CareerTest, TheEighteenthStarUnlocksTheExpressAndATapSkipsToTheButtonsAndTheRatingPrompt) {
  // Five levels with three stars each make 15, and the three from this run bring the total to 18.
  for (int level = 18; level <= 22; ++level) Prefs::setInt(fmt::format("CareerStars_{}", level), 3);
  Prefs::setInt("RateUs_Counter", 5);
  enter();
  Driver().play(player());
  player().wait(1);
  // The unlock is stored within a second of the end, while the prompt and the buttons are still
  // held back by the reveal.
  EXPECT_EQ(Prefs::getInt("Train3"), 1);
  EXPECT_FALSE(Player::canTap("RateLaterBtn"));
  EXPECT_FALSE(Player::canTap("NEXT"));

  player().tapAt({100, 300});
  player().wait(0.5f);
  EXPECT_TRUE(Player::sees("18/39 - Express Train Unlocked!"));
  // The prompt is dismissed first, and only then is the button for the next level tapped.
  player().tap("RateLaterBtn");
  player().tap("NEXT");
  player().waitFor("the next level", [] { return LevelIdentity::CurrentId() == kLevel + 1; });
}

TEST_F(CareerTest, TheClockStandsInAPauseAndAStrictLevelFailsWhenItRunsOut) {
  enter(R"("targetSeconds": 10, "failsWhenLate": true)");
  takeTheControls();
  player().tap("PauseBtn");
  const float elapsed = master().careerLevelTimer->ElapsedSeconds();
  // Twelve seconds are more than the whole limit of ten, so a clock that ran on in the pause would
  // have lost the level here.
  player().wait(12);
  EXPECT_EQ(master().careerLevelTimer->ElapsedSeconds(), elapsed);
  EXPECT_TRUE(Player::sees("Career 4"));
  // The one second played before the pause is what the clock shows.
  EXPECT_TRUE(Player::sees("0:01 / 0:10"));

  player().tap("RESUME");
  player().wait(12);
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_TRUE(Player::sees("Ran out of time"));
  // A lost run must not leave a star entry behind, not even one of zero.
  EXPECT_FALSE(Prefs::has("CareerStars_13"));
  player().tap("RESTART");
  player().waitFor("the start button", [] { return Player::canTap("StartBtn"); });
}

TEST_F(CareerTest, AScoredLevelOfAnotherModeKeepsItsOwnStars) {
  playDrivingLevelFrom(shortLine(9, "Challenge08", R"("scored": true, "train": {"wagons": ["box"]})"));
  game().load(9);
  EXPECT_EQ(finish(), 1400 - 250) << "freight has no comfort";
  EXPECT_EQ(Prefs::getInt("ChallengeStars_9"), 3);
  // These stars are stored under a key of their own and must not count toward the career total.
  EXPECT_EQ(CareerMissionTracker::GetTotalCareerStars(), 0);
  EXPECT_TRUE(Player::sees("Stars Collected: 3/24"));
  EXPECT_FALSE(Player::sees("Express Train"));
  EXPECT_FALSE(Player::sees("Passenger Comfort"));
}

TEST_F(CareerTest, TheResultCardStaysOnTheScreenAndUnderTheBannerAtAnyShape) {
  enter();
  finish();
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1600, 720), Vec2(1024, 768)}) {
    // The display changes shape while the card is already up, so the layout has to adapt without
    // the level being loaded again.
    Screen::display().width = static_cast<int>(size.x);
    Screen::display().height = static_cast<int>(size.y);
    player().wait(0.2f);
    // The y axis points up from the bottom edge, so this leaves the top tenth of the screen to the
    // banner.
    const Rect room{{}, size * Vec2(1, 0.9f)};
    for (const char* name : {"CardPanel", "Star_2"}) {
      // With both its lowest and its highest corner inside, the whole box is inside.
      EXPECT_TRUE(room.contains(rectOf(name).min) && room.contains(rectOf(name).max)) << name << ", " << size.x;
    }
    for (const char* button : {"MENU", "RESTART", "NEXT"}) EXPECT_TRUE(Player::canTap(button)) << size.x;
  }
}

}  // namespace
}  // namespace lumbreck
