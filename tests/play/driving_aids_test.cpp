/*
 * Drives levels at full throttle to check what the driver is shown and how the clock behaves: the
 * braking gauge and the prompt that freezes the game, the coloured route strip and the wildlife
 * encounter. A shared rush works the cab while it waits for a condition, and a loader puts a
 * level's rules on a short line with one feature on it. The wildlife tests use both to reach a
 * wanted phase, then check how the encounter ends. Freezes and slow motion act on the global time
 * scale, so many tests end by asking whether time is back to normal.
 */
#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"
#include "game/train/aids/route_indicator.h"
#include "game/train/speed_ladder.h"
#include "kits/spline/spline_controller.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

using Phase = Career07WildlifeEncounter::Phase;

constexpr int kFirstLevel = 10;
constexpr int kWildlifeLevel = 16;

class DrivingAidsTest : public PlayTest {
 protected:
  static float speed() { return GameMaster::_instance->TrainEngineController->speed(); }
  // Compares the physics step as well as the scale, so a freeze that gives the scale back but
  // leaves a changed step still counts as not normal.
  static bool timeIsNormal() { return Time::scale() == 1 && Time::step() == Time::kDefaultStep; }

  /// Never touches the brake.
  void rushUntil(std::string_view what, const std::function<bool()>& condition) {
    // The controls are worked inside the polled condition, so prompts that come up on the way are
    // answered and the throttle goes back to the top band at every poll.
    const auto rushOn = [&] {
      Cab cab(player());
      cab.answerPrompts();
      cab.selectMultiplier(3);
      cab.selectBand(kTopBand);
      return condition();
    };
    player().waitFor(what, rushOn, 300);
  }

  /// That level's rules on a short line.
  void loadShortLine(int level, std::string_view feature) {
    game().load(level);
    // Doubled braces are literal braces to fmt. The name takes the level's place in the career: id
    // 16 gives 16 - 10 + 1 = 7, so "Career07". The feature goes in unquoted and must be one
    // complete JSON object.
    playDrivingLevelFrom(fmt::format(R"({{"id": {}, "name": "Career0{}", "landscape": "desert", "targetSeconds": 200,
        "route": [{{"straight": 1100}}],
        "along": [{{"at": 120, "station": "First"}}, {}, {{"at": 900, "station": "Last", "final": true}}]}})",
                                     level, level - kFirstLevel + 1, feature));
    // The load above ran with the level's former layout, so a second one is needed to put the
    // short line into play.
    game().load(level);
  }
};

TEST_F(DrivingAidsTest, TheBrakePromptFreezesTheFirstLevelOnceAndLetsGoWhenTheBrakeIsPressed) {
  game().load(kFirstLevel);
  Cab cab(player());
  rushUntil("the gauge", [&] {
    cab.chooseSide(JunctionSide::Right);
    return Player::sees("If you brake now");
  });
  // The gauge is advice and leaves the clock alone; the prompt that follows is what stops it.
  EXPECT_TRUE(timeIsNormal());
  rushUntil("the prompt", [] { return Player::sees("HOLD BRAKE NOW"); });
  player().wait(0.5f);
  const Vec3 frozenAt = GameMaster::_instance->TrainObj->position();

  // Pausing and resuming inside the freeze must not start the clock: the scale has to be 0 again
  // after RESUME, because the prompt is still waiting for the brake.
  player().tap("PauseBtn");
  player().tapWhenShown("RESUME");
  player().wait(3);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_LT(distance(GameMaster::_instance->TrainObj->position(), frozenAt), 0.5f);

  cab.holdBrake(true);
  player().wait(1.1f);
  EXPECT_TRUE(timeIsNormal());
  EXPECT_FALSE(Player::sees("HOLD BRAKE NOW"));
  EXPECT_TRUE(Player::sees("Stop here"));

  // Letting go leaves the train too fast again, but there is no second freeze.
  cab.holdBrake(false);
  player().wait(0.3f);
  EXPECT_TRUE(timeIsNormal());
  cab.holdBrake(true);
  player().waitFor("the stop", [] { return speed() == 0; });
  EXPECT_TRUE(game().waitUntil([] { return outcome() == Outcome::Won; }, 20));
}

TEST_F(DrivingAidsTest, LeavingInTheFreezeGivesThePhysicsStepBackAndLaterLevelsNeverFreeze) {
  loadShortLine(kFirstLevel, R"({"at": 400, "adBoard": "left"})");
  rushUntil("the freeze", [] { return Player::sees("HOLD BRAKE NOW") && Time::scale() == 0; });
  loadShortLine(kWildlifeLevel, R"({"at": 400, "adBoard": "left"})");
  // This 0 belongs to the new level, which stands still until StartBtn is tapped. The check after
  // the tap is the one that would catch a scale or step left over from the freeze.
  EXPECT_EQ(Time::scale(), 0);
  player().tapWhenShown("StartBtn");
  EXPECT_TRUE(timeIsNormal());

  rushUntil("the gauge", [] { return Player::sees("If you brake now"); });
  // Either a request to brake or an outcome ends this rush. Had the request come first, the
  // outcome would still be None, so Lost shows that the train overran without being asked.
  rushUntil("the overrun", [] { return Cab::isAskedToBrake() || outcome() != Outcome::None; });
  EXPECT_EQ(outcome(), Outcome::Lost);
}

TEST_F(DrivingAidsTest, TheRouteStripTurnsFromRedToGreenOnTheRightChoice) {
  loadShortLine(kWildlifeLevel, R"({"at": 500, "junction": "right"})");
  player().tapWhenShown("StartBtn");
  const MeshRenderer& strip = *Scenes::find<RouteIndicator>()->object().get<MeshRenderer>();
  rushUntil("the strip", [&] { return strip.isEnabled(); });
  // The short line is one straight, so a plain difference in x tells how far the strip lies to the
  // side of the train: about 0 for straight on, more than 2 once it leads into the right-hand
  // track.
  const auto sideStep = [&] { return strip.bounds().center().x - GameMaster::_instance->TrainObj->position().x; };
  EXPECT_EQ(strip.material->getColor("_Color"), RouteIndicator::Stop);
  EXPECT_NEAR(sideStep(), 0, 0.1f);
  EXPECT_NEAR(strip.bounds().max.y, GameMaster::_instance->TrainEngineController->object().position().y, 0.15f);
  EXPECT_TRUE(Player::sees("Tap R to switch"));

  Cab(player()).chooseSide(JunctionSide::Right);
  player().wait(0.1f);
  EXPECT_EQ(strip.material->getColor("_Color"), RouteIndicator::Go);
  EXPECT_GT(sideStep(), 2);
  EXPECT_FALSE(Player::sees("WRONG TRACK!"));

  rushUntil("the end of the strip", [&] { return !strip.isEnabled(); });
  EXPECT_EQ(strip.material->getColor("_Color"), RouteIndicator::Go);
}

class WildlifeTest : public DrivingAidsTest {
 protected:
  static Phase phase() { return Scenes::find<Career07WildlifeEncounter>()->CurrentPhase(); }

  // A hit chance of 0 or 1 settles the ending beforehand. The level is loaded afresh on each call,
  // so a test can call this in a loop and meet the herd again from the start.
  void rushTo(Phase wanted, float hitChance = 0) {
    loadShortLine(kWildlifeLevel, fmt::format(R"({{"at": 400, "wildlife": "camels", "hitChance": {}}})", hitChance));
    rushUntil("the herd", [wanted] { return phase() == wanted; });
  }

  void expectEnding(std::string_view popup) {
    // The popup is awaited before the Complete phase, as it may be gone by the time the encounter
    // has cleared away its objects.
    player().waitFor(popup, [popup] { return Player::sees(popup); });
    player().waitFor("the end", [] { return phase() == Phase::Complete; });
    EXPECT_TRUE(timeIsNormal());
    EXPECT_FALSE(Scenes::findByName("WildlifeEncounterUI"));
    EXPECT_FALSE(Scenes::findByName("WildlifeLetterbox"));
    EXPECT_FALSE(Scenes::findByName("Camel"));
    EXPECT_FALSE(Scenes::findByName("WildlifeCrossingCamera"));
    EXPECT_FALSE(Camera::all().back()->target);
  }
};

TEST_F(WildlifeTest, TheHornScattersTheHerdFromItsButtonOrFromThePromptAndEvenEarly) {
  Prefs::setInt("ScoreDB", 500);
  for (const auto& [when, control] : {std::pair{Phase::Danger, "HornBtn"}, std::pair{Phase::Danger, "HornPrompt"},
                                      std::pair{Phase::Flanking, "HornBtn"}}) {
    rushTo(when);
    // Slow motion belongs to Danger; during Flanking the clock still runs at full speed, yet the
    // horn already works.
    EXPECT_FLOAT_EQ(Time::scale(), when == Phase::Danger ? 0.35f : 1);
    player().wait(0.5f);
    player().tap(control);
    expectEnding("WILDLIFE SAFE!");
  }
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
}

TEST_F(WildlifeTest, WithoutTheHornTheTrainBrakesByItselfForANearMiss) {
  Prefs::setInt("ScoreDB", 500);
  rushTo(Phase::Crossing);
  const float before = speed();
  // In Crossing the horn comes too late: it is sounded here and the ending is still the near miss.
  player().tap("HornBtn");
  player().wait(2);
  // The test itself never touches the brake, so a loss of more than 5 in speed has to come from
  // the encounter.
  EXPECT_LT(speed(), before - 5);
  EXPECT_FALSE(Player::sees("SUDDEN STOP!"));
  expectEnding("NEAR MISS!");
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 500);
}

TEST_F(WildlifeTest, AHitCostsAHundredCoinsOnceButNeverMoreThanThereAre) {
  Prefs::setInt("ScoreDB", 160);
  // Starting from 160, the first hit leaves 60 and the second takes just those 60, although the
  // popup reads -100 both times.
  for (const int left : {60, 0}) {
    rushTo(Phase::Crossing, 1);
    expectEnding("WILDLIFE HIT!  -100");
    EXPECT_EQ(Prefs::getInt("ScoreDB"), left);
  }
}

TEST_F(WildlifeTest, APauseHoldsEveryPhaseAndSlowMotionComesBackAfterIt) {
  rushTo(Phase::Danger);
  for (const Phase held : {Phase::Danger, Phase::Crossing}) {
    player().waitFor("the phase", [held] { return phase() == held; });
    player().tap("PauseBtn");
    player().wait(8);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(phase(), held);
    player().tap("RESUME");
    player().wait(0.1f);
    // Resuming must bring back the slow motion that the pause interrupted, not the normal scale of
    // 1.
    EXPECT_FLOAT_EQ(Time::scale(), 0.35f);
  }
  expectEnding("NEAR MISS!");
}

TEST_F(WildlifeTest, RestartingInTheMiddleLeavesTimeAsItWas) {
  for (const Phase left : {Phase::Danger, Phase::Crossing}) {
    rushTo(left);
    player().tap("PauseBtn");
    player().tapWhenShown("RESTART");
    player().waitFor("the new level", [] { return Player::canTap("StartBtn"); });
    EXPECT_EQ(Time::scale(), 0);
    player().tap("StartBtn");
    EXPECT_TRUE(timeIsNormal());
    EXPECT_EQ(phase(), Phase::Waiting);
  }
}

TEST_F(WildlifeTest, TheBotWinsTheSeventhLevelAndSavesItsHerd) {
  game().load(kWildlifeLevel);
  bool scattered = false;
  // Scattering is a passing phase, so it is looked for after each frame and the flag stays set
  // once it has been seen.
  game().afterFrame = [&] { scattered = scattered || phase() == Phase::Scattering; };
  EXPECT_NO_THROW(solveCurrentLevel(player()));
  EXPECT_TRUE(scattered);
}

}  // namespace
}  // namespace lumbreck
