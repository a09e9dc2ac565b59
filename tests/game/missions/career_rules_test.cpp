/*
 * Covers career scoring twice: first as plain rules fed with numbers, then on a driving stage
 * where the same rules act through live components. The first cases need no scene and pin down
 * limits, rounding and fallbacks. The stage cases follow a fixed order of build, optional changes,
 * begin and then driving or waiting, because components and stops added in between have to be
 * there when the run starts. Results are read from the comfort manager, the mission tracker and
 * the stored score.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/driving_stage.h"
#include "game/missions/cards/card_texts.h"
#include "game/missions/cards/career_result_artwork.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/career/precision_parking_zone.h"

namespace lumbreck {
namespace {

using enum ParkingRating;

TEST(CareerScoreTest, CoinsAndStarsFollowTheStopTheTimeAndTheFines) {
  struct Case {
    CareerRun run;
    int coins;
    int stars;
  };
  // The first two numbers are the time taken and its target. Using up exactly 100 of 100 still
  // brings three stars, while 101 with the same Green stop and no fines brings two.
  for (const auto& [run, coins, stars] : {
           Case{{100, 100, 0, Green, false, true}, 1400, 3},
           Case{{90, 100, 1, Yellow, true, false}, 850, 2},
           Case{{90, 100, 0, None, true, false}, 1150, 3},
           Case{{101, 100, 0, Green, false, false}, 950, 2},
           Case{{101, 100, 0, Overshoot, true, true}, 900, 1},
           Case{{101, 100, 2, None, false, false}, 500, 1},
       }) {
    const CareerScore score = CareerRewards().score(run);
    EXPECT_EQ(score.totalCoins(), coins);
    EXPECT_EQ(score.stars(), stars) << coins;
  }
}

TEST(ParkingRatingTest, ThePadsHalvesAndEnds) {
  const PrecisionParkingZone zone;
  // The limits belong to the earlier side of the next step: -13.1 is Green but -13 is already
  // Yellow, and 14 is still Yellow while 14.01 is an overshoot. The height of 9 has no influence.
  for (const auto& [z, rating] :
       {std::pair{-40.5f, None}, {-13.1f, Green}, {-13, Yellow}, {14, Yellow}, {14.01f, Overshoot}}) {
    EXPECT_EQ(zone.GetRatingAtLocalPosition({0, 9, z}), rating) << z;
  }
  // Being off to the side gives None, however well the position along the track fits.
  EXPECT_EQ(zone.GetRatingAtLocalPosition({1.76f, 0, -20}), None);
}

TEST(ComfortRulesTest, JoltsDrainBySeverityAndOnlyWhenTheDriverIsToBlame) {
  const ComfortRules rules;
  // No jolt comes back as an empty optional, and the default drain lets it be compared as 0.
  const auto drain = [&](const RideSample& ride) { return rules.joltIn(ride).value_or(ComfortDrain()).perSecond; };
  EXPECT_FLOAT_EQ(drain({.kph = 90, .kphPerSecond = -22}), 0);
  EXPECT_FLOAT_EQ(drain({.kph = 90, .kphPerSecond = -25}), 4.5f);
  // The drain does not grow in proportion: eight times the deceleration of the line above costs 18
  // a second, not 36.
  EXPECT_FLOAT_EQ(drain({.kph = 90, .kphPerSecond = -200}), 18);
  // The same hard braking is free at low speed and when the automatic brake did it. A jerk when
  // pulling off costs only with the lever fully at 1.
  EXPECT_FLOAT_EQ(drain({.kph = 19, .kphPerSecond = -200}), 0);
  EXPECT_FLOAT_EQ(drain({.kph = 90, .kphPerSecond = -200, .automaticBraking = true}), 0);
  EXPECT_FLOAT_EQ(drain({.kph = 5, .kphPerSecond = 13, .lever = 1}), 2.5f);
  EXPECT_FLOAT_EQ(drain({.kph = 5, .kphPerSecond = 13, .lever = 0.9f}), 0);
  EXPECT_EQ(rules.rate(85).bonusCoins, 250);
  // Comfort is rated unrounded, so 84.6 does not reach the step at 85.
  EXPECT_EQ(rules.rate(84.6f).label, "Good Ride");
}

TEST(CardTextsTest, NamesAndTimes) {
  // Leading zeros go and a space comes before the number. A name of digits alone stays as it is,
  // and so does one whose number is too large for an int.
  for (const auto& [raw, shown] : {std::pair{"", "--"},
                                   {"Career07", "Career 7"},
                                   {"Level_12", "Level_ 12"},
                                   {"007", "007"},
                                   {"Yard", "Yard"},
                                   {"A99999999999", "A99999999999"}}) {
    EXPECT_EQ(cards::FormatLevelName(raw), shown);
  }
  EXPECT_EQ(cards::timeAgainstTarget(125.7f, 150.5f), "2:05 / 2:30");
  // Here 90.5 turns into 1:30 but 91.5 into 1:32, the result of rounding halves to the even
  // second. The line above simply cuts the fraction off.
  EXPECT_EQ(cards::onTimeLabel(90.5f, 91.5f), "On-Time (1:30/1:32):");
  EXPECT_EQ(cards::totalLine(1050), "TOTAL: +1,050 COINS");
}

using CareerStageTest = DrivingStage;

TEST_F(CareerStageTest, CoastingIsSmoothAndBrakingCostsTheSameAtAnyFrameRate) {
  for (const float framesPerSecond : {20.f, 30.f, 60.f, 144.f}) {
    frameSeconds = 1 / framesPerSecond;
    build(13);
    begin();
    const PassengerComfortManager& comfort = *master->passengerComfortManager;
    cab->speedxvalue = 3;
    drive(20);
    // Closing the lever makes the train coast, which must cost no comfort at any of the frame
    // rates.
    cab->ScrollbarSize->setValue(0);
    runSeconds(3);
    EXPECT_EQ(comfort.CurrentComfort(), 100) << framesPerSecond;

    cab->BrakesApply_Click();
    runSeconds(2);
    // Two seconds at 6.3 a second leave 87.4. The tolerance covers what the length of a frame
    // shifts.
    EXPECT_NEAR(comfort.CurrentComfort(), 100 - 2 * 6.3f, 0.5f) << framesPerSecond;
    EXPECT_EQ(comfort.ActiveWarning(), "HARSH BRAKE!");
  }
}

TEST_F(CareerStageTest, EveryTwoSecondsOverAShownLimitIsAFineAndACrashIsOneMore) {
  build(13);
  begin();
  drive(8);
  runSeconds(3);
  // Nothing is counted before the limit is shown. The 4.5 seconds after that contain two full
  // spans of two seconds, hence two fines, and cost 5 comfort a second, leaving 77.5.
  rules->SpeedLimitUI->setActive(true);
  runSeconds(4.5f);
  EXPECT_EQ(master->careerMissionTracker->FinesCount(), 2);
  EXPECT_NEAR(master->passengerComfortManager->CurrentComfort(), 100 - 4.5f * 5, 0.3f);

  rules->MissionFailedBool = true;
  runSeconds(1);
  EXPECT_EQ(master->careerMissionTracker->FinesCount(), 3);
  // The crash takes 35 once. The second that passes after it adds neither speeding cost nor
  // another fine.
  EXPECT_NEAR(master->passengerComfortManager->CurrentComfort(), 100 - 4.5f * 5 - 35, 0.3f);
}

TEST_F(CareerStageTest, ComfortAloneAddsItsBonusAndBadgeToAPlainClear) {
  build(5);
  auto& comfort = master->object().add<PassengerComfortManager>();
  // Level 5 has no career tracker, so comfort has to be forced on, and before the run begins.
  comfort.forceEnable = true;
  begin();
  comfort.ApplyPenalty(15.4f, "BUMP!");
  master->MissionCompleteMsg();
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 700 + 100);
  // The penalty leaves 84.6, which is shown as 85% but still rated as the lower step with its 100
  // coins.
  EXPECT_EQ(master->MissionComplete->findInTree<ui::Text>()->text, "Passenger Comfort: 85% — Good Ride (+100 Coins)");
  EXPECT_FALSE(master->careerMissionTracker);
}

TEST_F(CareerStageTest, AZoneFitsTheNearestStopFollowsItsSwitchAndRatesOnce) {
  build(13);
  SceneObject& stop = trigger("StopPoint", 0, 30);
  trigger("StopPoint", 400, 10);
  auto& zone = root->addChild("Zone", {0, 0, 20}).add<PrecisionParkingZone>();
  // The zone stands at 20 and takes the stop at 0, not the one at 400. In its own coordinates the
  // pad therefore starts at -20 and is 30 long.
  zone.FitToStopPoint();
  EXPECT_FLOAT_EQ(zone.PadStart(), -20);
  EXPECT_FLOAT_EQ(zone.PadLength(), 30);
  stop.setActive(false);
  begin();
  EXPECT_FALSE(zone.IsLive());

  stop.setActive(true);
  runSeconds(0.1f);
  EXPECT_EQ(master->careerMissionTracker->precisionParkingRating, Green);
  EXPECT_TRUE(rules->TrainStopBool);
  // The zone has given its rating already, so a second attempt is turned down.
  EXPECT_FALSE(zone.TryHandleStop(*rules));
}

TEST_F(CareerStageTest, ASceneNamedForTheCareerIsScoredUnderItsNumber) {
  // The identity says 200, but the name decides: Career13 gives 22, nine more than its number, and
  // a name without a number gives 10.
  for (const auto& [name, id] : {std::pair{"Career13", 22}, {"CareerTest", 10}}) {
    identifyAs(200, name);
    runFrames(3);
    EXPECT_TRUE(PassengerComfortManager::IsCareerMode());
    EXPECT_EQ(CareerMissionTracker::ResolveCareerLevelId(), id);
  }
}

TEST_F(CareerStageTest, MissingArtIsDrawnOnce) {
  const ui::SpritePtr panel = CareerResultArtwork::Get("gold");
  // The same pointer comes back, so the panel is drawn once and then shared.
  EXPECT_EQ(panel, CareerResultArtwork::Get("gold"));
  EXPECT_EQ(panel->border, Vec4(16));
  EXPECT_EQ(CareerResultArtwork::Get("star")->pixelSize(), Vec2(192));
}

}  // namespace
}  // namespace lumbreck
