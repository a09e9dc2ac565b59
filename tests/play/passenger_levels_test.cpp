// The career and challenge levels as they are shipped. That the bot wins each of them is checked by the sweep.
#include <set>

#include "content/scenes/driving/level/level_route.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/weather/weather_system.h"
#include "game/train/speed_ladder.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

constexpr int kTunnelLevel = 12;
/// The two levels after it set no hour, and go on from the one at which the last was won.
constexpr int kAfternoonLevel = 13;
constexpr int kCityLevel = 14;
constexpr int kSnowLevel = 15;
/// Its dawn may cloud over into snow, and clear again.
constexpr int kMountainLevel = 22;

class PassengerLevels : public PlayTest {
 protected:
  /// Holds the lever in one band, and does nothing else, until `done`.
  void drive(int band, const std::function<bool()>& done) {
    Cab cab(player());
    // Limits the drive to 240 seconds from now, because the loop itself ends only when done() is
    // true. The limit is lifted afterwards so that it does not cut short what the test does next.
    game().deadlineSeconds = game().elapsedSeconds() + 240;
    while (!done()) {
      cab.answerPrompts();
      cab.selectMultiplier(3);
      cab.selectBand(band);
      player().wait(0.1f);
    }
    game().deadlineSeconds = kInfinity;
  }
  // Measures progress along the route by projecting the train onto its line, not by world
  // position. The check comes every 0.1 seconds, so the train ends up a little past the place and
  // not exactly on it.
  void raceTo(float place) {
    const auto& route = Scenes::find<LevelRoute>()->layout.alignment();
    drive(kTopBand, [&] { return route.project(master().TrainObj->position()) > place; });
  }
  // Looked up anew at each call, so it gives the current level's object after another load.
  static GameMaster& master() { return *GameMaster::_instance; }
  static CameraControllerScript& cameras() { return *master().camctrlr_script; }
};

TEST_F(PassengerLevels, EveryCareerLevelGivesACarefulRunThreeStars) {
  // The frame rate is one of the options, so it takes effect with the restart.
  options.framesPerSecond = 30;
  restart();
  for (int level = kCareerLevels.first; level <= kCareerLevels.last; ++level) {
    game().load(level);
    solveCurrentLevel(player());
    // value() throws when the tracker holds no result, so a level that ends without one cannot
    // pass for a good run.
    const auto& [run, earned, progress] = master().careerMissionTracker->result().value();
    EXPECT_EQ(earned.stars(), 3) << "level " << level;
  }
}

TEST_F(PassengerLevels, EachFailureGivesItsReasonAndTheNextLevelStartsClean) {
  struct Run {
    int level;
    int band;
    std::string_view reason;
  };
  // The first three levels are lost by driving too fast into something; the last by creeping along
  // in band 1 until the time is up.
  for (const auto& [level, band, reason] : {Run{13, kTopBand, kHitCar.reason},
                                            {17, kTopBand, kHitTrain.reason},
                                            {15, kTopBand, kHitObstacle.reason},
                                            {20, 1, kOutOfTime.reason}}) {
    SCOPED_TRACE(level);
    game().load(level);
    // From the second run on, this shows that loading a level clears the reason left by the loss
    // before it.
    EXPECT_EQ(MissionFailReason::Reason(), "");
    drive(band, [] { return outcome() != Outcome::None; });
    EXPECT_EQ(outcome(), Outcome::Lost);
    EXPECT_EQ(MissionFailReason::Reason(), reason);
  }
}

TEST_F(PassengerLevels, TheClockDoesNotCountTheFilm) {
  game().load(kTunnelLevel);
  // The start of the film is awaited first; otherwise the wait for its end could be over before
  // the film had begun.
  player().waitFor("the film", StationOpeningCutscene::isAnyPlaying);
  player().waitFor(
      "its end", [] { return !StationOpeningCutscene::isAnyPlaying(); }, 60);
  // Had the film been counted, its length would already be on the clock. The check two seconds
  // later shows that the clock does start.
  EXPECT_LT(master().careerLevelTimer->ElapsedSeconds(), 0.5f);
  player().wait(2);
  EXPECT_TRUE(master().careerLevelTimer->IsRunning());
}

TEST_F(PassengerLevels, TheAfternoonGoesOnThroughTheCityIntoTheSnowAndCanRunIntoANightThatGoesOn) {
  const auto hour = [] { return DayNightCycle::Instance->timeOfDay; };
  float wonAt = 0;
  for (const int level : {kAfternoonLevel, kCityLevel, kSnowLevel}) {
    SCOPED_TRACE(level);
    game().load(level);
    player().wait(0.5f);
    // The first level sets its own hour, so only the two after it can be compared with the saved
    // one. The tolerance covers what the clock gains in the half second since loading.
    if (level != kAfternoonLevel) EXPECT_NEAR(hour(), wonAt, 0.01f);
    solveCurrentLevel(player());
    wonAt = Prefs::getFloat("DayNight_NextLevelTime_DrivingMode");
    // The saved hour may be at most 0.01 behind the clock as it stands after the win.
    EXPECT_GT(wonAt, hour() - 0.01f);
  }
  EXPECT_GT(wonAt, 17.2f);

  // Puts the saved hour deep into the night, so that the snow level takes it up just as it took up
  // the afternoon before.
  Prefs::setFloat("DayNight_NextLevelTime_DrivingMode", 23);
  game().load(kSnowLevel);
  player().wait(0.5f);
  EXPECT_TRUE(DayNightCycle::Instance->IsNight());
  // The moon stands ahead of the driver, as it does in the levels that are set at night.
  EXPECT_NEAR(DayNightCycle::Instance->sunAzimuth, 202, 0.5f);
  solveCurrentLevel(player());
  // Unlike a night level's, its clock has run on, and is kept for the next.
  EXPECT_GT(Prefs::getFloat("DayNight_NextLevelTime_DrivingMode"), 23.2f);
}

TEST_F(PassengerLevels, TheMountainDawnTurnsToSnowAndNeverToRain) {
  game().load(kMountainLevel);
  player().tap("Skip");
  std::set<WeatherType> seen;
  // Looks at the weather after every frame, so that even a short spell of rain would be noted.
  game().afterFrame = [&] { seen.insert(WeatherSystem::Instance->Current()); };
  player().wait(280);
  game().afterFrame = {};
  // Nobody drives for these 280 seconds, and the level must not end meanwhile, or the weather seen
  // would not all be that of a running level.
  EXPECT_EQ(outcome(), Outcome::None);
  EXPECT_TRUE(seen.contains(WeatherType::Clear));
  // More than one kind must have been seen, Clear among them. As the loop below allows only snow
  // besides Clear, this proves that snow came.
  EXPECT_GT(seen.size(), 1U);
  for (const WeatherType weather : seen) {
    EXPECT_TRUE(weather == WeatherType::Clear || weather == WeatherType::LightSnow || weather == WeatherType::HeavySnow)
        << static_cast<int>(weather);
  }
}

TEST_F(PassengerLevels, InATunnelOnlyTheInsideViewsAreOffered) {
  game().load(kTunnelLevel);
  raceTo(730);
  EXPECT_TRUE(cameras().CarCameraObj->isActive());
  // A single tap leads from the coach view to the cab, with no outside view between them.
  player().tap("CameraBtnChange");
  raceTo(800);
  EXPECT_TRUE(cameras().CabinCameraObj->isActive());
  // Past the tunnel the outside view returns, although the cab was chosen inside: it was the view
  // in use on the way in.
  raceTo(940);
  EXPECT_TRUE(cameras().StaticCameraObj->isActive());
}

TEST_F(PassengerLevels, ATunnelLeavesTheCabViewAlone) {
  game().load(kTunnelLevel);
  raceTo(400);
  // Two taps reach the cab while the train is still in the open. A view chosen there must hold at
  // 760, in the tunnel, and at 940, beyond it.
  player().tap("CameraBtnChange");
  player().tap("CameraBtnChange");
  for (const float place : {760.f, 940.f}) {
    raceTo(place);
    EXPECT_TRUE(cameras().CabinCameraObj->isActive()) << place;
  }
}

}  // namespace
}  // namespace lumbreck
