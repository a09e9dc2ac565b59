/*
 * Races the player's train against a rival and checks the countdown, the places shown, the rival's
 * pace and the verdict. begin() writes a short course as level text, loads it and notes when the
 * start button was tapped; waitUntil() counts from that moment, so it needs begin() first. Speeds
 * are read from the live scene, while places and messages are read from what is on the screen.
 */
#include <fmt/core.h>

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/speed_ladder.h"
#include "game/train/train_manager.h"
#include "game/world/race/ai_race_train.h"
#include "game/world/race/race_displays.h"
#include "game/world/race/race_manager.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"
#include "playtest/bots/race_bot.h"

namespace lumbreck {
namespace {

class Race : public PlayTest {
 protected:
  /// A straight course along +z against a rival with the usual pace. Times count from the start button.
  void begin(std::string_view events = R"({"at": 300, "overbridge": true})") {
    // Doubled braces come out of fmt::format as single ones. The events are inserted as they
    // stand, so callers write single braces and may pass several objects with commas between them.
    playDrivingLevelFrom(fmt::format(R"({{"id": 30, "name": "Racing01", "landscape": "desert",
        "route": [{{"straight": 1700}}], "along": [{{"at": 130, "race": "diesel", "finish": 1400}}, {}]}})",
                                     events));
    game().load(kRacingLevels.first);
    player().tapWhenShown("StartBtn");
    started_ = Time::now();
  }
  // Waits for what is left until that time, so the time spent on taps and earlier waits does not
  // add up from one check to the next.
  void waitUntil(float seconds) { player().wait(static_cast<float>(started_ + seconds - Time::now())); }
  void waitForRivalSpeed(float speed, float longestSeconds = 60) {
    // The comparison is exact: a speed that the rival skips over is not matched, and the wait runs
    // to its limit.
    player().waitFor(
        fmt::format("a rival at {}", speed), [speed] { return rivalSpeed() == speed; }, longestSeconds);
  }
  void openThrottle() {
    Cab cab(player());
    cab.selectBand(kTopBand);
    for (int tap = 0; tap < 2; ++tap) cab.selectMultiplier(3);
  }
  static float rivalSpeed() { return Scenes::find<racemanager>()->Aitrain->get<TrainManager>()->Speed; }
  static float playerSpeed() { return GameMaster::_instance->TrainEngineController->speed(); }

 private:
  double started_ = 0;
};

TEST_F(Race, NobodyMovesBeforeTheStartAndThePlacesFollowTheTrains) {
  begin();
  // The throttle is open throughout the countdown, so a speed of 0 below shows that the train is
  // held and not merely idle.
  openThrottle();
  for (const auto& [seconds, text] : {std::pair{3.9f, "Ready"}, {4.1f, "3"}, {5.6f, "2"}, {7.9f, "1"}}) {
    waitUntil(seconds);
    EXPECT_EQ(Scenes::find<RacingtrainReadyMsg>()->readytxt->text, text);
    EXPECT_EQ(playerSpeed(), 0);
  }
  waitUntil(9.4f);
  EXPECT_TRUE(Player::sees("Go..."));
  EXPECT_GT(playerSpeed(), 1);
  // The rival sets off at about 10 seconds, after the player, so at 9.4 it still stands.
  EXPECT_EQ(rivalSpeed(), 0);
  // No place is known yet, and no empty card stands waiting for one.
  EXPECT_FALSE(Player::sees("1st") || Player::sees("2nd") || Player::sees("Your place"));
  waitUntil(14.9f);
  EXPECT_TRUE(Player::sees("Your place") && Player::sees("1st"));
  EXPECT_TRUE(Player::sees("Faster trains") && !Player::sees("Go..."));

  // With the player braked, the rival passes, and both the place and the hint about faster trains
  // have to change.
  Cab(player()).holdBrake(true);
  waitUntil(40);
  EXPECT_TRUE(Player::sees("2nd") && !Player::sees("Faster trains"));
}

TEST_F(Race, ARivalWithAHeadStartLeadsUntilItIsPassed) {
  game().load(31);
  player().tapWhenShown("StartBtn");
  openThrottle();
  player().wait(35);
  EXPECT_TRUE(Player::sees("2nd"));
}

TEST_F(Race, RivalGainsSpeedInStepsAndBeatsAnIdlePlayerInAnyTrain) {
  // The train is read from the options when the game is built, hence the restart; begin() comes
  // after it because the restart discards the loaded level.
  options.train = 4;
  restart();
  begin();
  // The pace adds 5 at about 10 seconds and again every 12.5: 10 at 22.5, 15 at 35 and 20 at 47.5.
  // There it stays, as the check at 70 shows.
  for (const auto& [seconds, speed] :
       {std::pair{9.9f, 0}, {10.1f, 5}, {22.4f, 5}, {22.6f, 10}, {47.6f, 20}, {70, 20}}) {
    waitUntil(seconds);
    EXPECT_EQ(rivalSpeed(), speed) << seconds;
    EXPECT_FALSE(Player::sees("Faster trains"));
  }
  waitUntil(100);
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_TRUE(Player::sees(kLostRace.reason));
}

TEST_F(Race, BumpsTakeOffWhatThePaceAddsButNeverTurnTheRivalRound) {
  begin(R"({"at": 150, "rivalBump": true}, {"at": 150, "rivalBump": true}, {"at": 900, "booster": true})");
  // By now the pace has added its first 5 and the two bumps have taken it off again, stopping at
  // 0.
  waitUntil(20);
  EXPECT_EQ(rivalSpeed(), 0);
  // The steps at 22.5, 35 and 47.5 seconds add 3 x 5 = 15. A debt left over from the second bump
  // would show here as a lower speed.
  waitUntil(48);
  EXPECT_EQ(rivalSpeed(), 15);
  openThrottle();
  waitForRivalSpeed(21);
}

TEST_F(Race, ASignalEndsTheOpeningPaceAndTheRivalStartsAfresh) {
  begin(R"({"at": 500, "rivalSignal": 20})");
  waitUntil(30);
  Scenes::find<racemanager>()->StopAiTrain();
  // Left alone, the opening pace would have reached 20 by now, so a speed of 0 shows that its
  // remaining steps were dropped.
  waitUntil(60);
  EXPECT_EQ(rivalSpeed(), 0);
  Scenes::find<racemanager>()->SpeedUpAiTrain();
  // One step takes 12.5 seconds. To reach 10 within 12.6, the first 5 must come almost at once and
  // the second a step later.
  waitForRivalSpeed(10, 12.6f);
  waitForRivalSpeed(15, 12.6f);
}

TEST_F(Race, RivalWaitsAtItsSignalAndKeepsOutOfTheSiding) {
  begin(R"({"at": 700, "rivalSignal": 6}, {"at": 900, "rivalSiding": true})");
  waitForRivalSpeed(20);
  waitForRivalSpeed(0);
  // The signal holds the rival for 6 seconds: it still stands after 5.5 and must be moving again
  // within the second that follows.
  player().wait(5.5f);
  EXPECT_EQ(rivalSpeed(), 0);
  waitForRivalSpeed(5, 1);
  player().waitFor(
      "the rival's win", [] { return outcome() == Outcome::Lost; }, 80);
}

TEST_F(Race, TheFirstOverTheLineWinsWhateverFollowsAndBothTrainsComeToRest) {
  begin(R"({"at": 400, "secondTrack": "right", "until": 1000}, {"at": 600, "backmarker": "freight", "until": 900})");
  solveCurrentLevel(player());
  // Leaves the rival time to come in after the win, which must not alter the verdict, the reason
  // or the reward.
  player().wait(60);
  EXPECT_EQ(outcome(), Outcome::Won);
  EXPECT_EQ(MissionFailReason::Reason(), "");
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 700);
  EXPECT_EQ(playerSpeed() + rivalSpeed(), 0);
  EXPECT_EQ(*AiRaceTrain::counter, AiRaceTrain::kStop);
}

TEST_F(Race, ABriefingAsksForAFasterTrainExactlyWhereOneIsNeeded) {
  for (int level = kRacingLevels.first; level <= kRacingLevels.last; ++level) {
    SCOPED_TRACE(level);
    const int needed = RaceBot::slowestWinner(level);
    // Takes the train one below the slowest that can win: where 3 is needed, train 2 is driven,
    // the briefing must ask for a better one and the bot must lose. Where 0 is needed there is
    // nothing slower, so only the missing request is checked.
    options.train = std::max(needed - 1, 0);
    restart();
    game().load(level);
    player().waitFor("the briefing", [] { return Player::canTap("StartBtn"); });
    EXPECT_EQ(Player::sees("you need"), needed > 0);
    if (needed == 0) continue;
    EXPECT_THROW(solveCurrentLevel(player()), PlayError);
    EXPECT_EQ(MissionFailReason::Reason(), kLostRace.reason);
  }
}

}  // namespace
}  // namespace lumbreck
