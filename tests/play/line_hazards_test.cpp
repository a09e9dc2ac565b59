/*
 * Drives short made-up lines, each straight and with its own hazards or sights, to check how they
 * end a run and how they hand back control. A test passes JSON features to `load`, then either
 * races at full throttle until a condition holds or lets the solver drive. It then reads the
 * outcome and the objects of the running scene, so `load` has to come first. The line runs along
 * +z, which lets the tests use an object's z as its distance along the track.
 */
#include <fmt/core.h>

#include "content/scenery/lineside.h"
#include "engine/core/game_time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/speed_ladder.h"
#include "game/world/events/crossing_props.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"
#include "game/world/movers/nav_vehicles.h"
#include "play/level_from_text.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

/// Metres that the push after a crash raises a wreck by; it rises some seven centimetres.
constexpr float kWreckLift = 0.03f;

class LineFeatures : public PlayTest {
 protected:
  /// A straight line along +z with those features between two stations.
  void load(std::string_view features, int finish = 1000) {
    // The doubled braces are literal ones for fmt. The track goes on 150 metres past the last
    // station, so a finish at 1000 gives 1150 metres. `features` is a run of objects separated by
    // commas, and it needs at least one, since an empty text would leave two commas in a row.
    playDrivingLevelFrom(fmt::format(
        R"({{"id": 9, "name": "Challenge08", "landscape": "farmland", "route": [{{"straight": {}}}],
            "along": [{{"at": 120, "station": "First"}}, {}, {{"at": {}, "station": "Last", "final": true}}]}})",
        finish + 150, features, finish));
    game().load(kChallengeLevels.last);
  }
  /// Full throttle, and nothing else, until `done`.
  void race(const std::function<bool()>& done) {
    // The loop below has no end of its own if `done` never holds, so the game gets a deadline 150
    // seconds from now, which is lifted again afterwards.
    Cab cab(player());
    game().deadlineSeconds = game().elapsedSeconds() + 150;
    // The condition is looked at once per quarter second, so a state that comes and goes between
    // two looks can be missed. The controls are set again each time round.
    while (!done()) {
      cab.answerPrompts();
      cab.selectMultiplier(3);
      cab.selectBand(kTopBand);
      player().wait(0.25f);
    }
    game().deadlineSeconds = kInfinity;
  }
  static GameMaster& master() { return *GameMaster::_instance; }
};

// One crash to provoke: the name ends the test's own name, the feature goes into the line, and the
// failure holds the reason the game must give.
struct Hazard {
  const char* name;
  const char* feature;
  FailureText failure;
};

class LineHazards : public LineFeatures, public testing::WithParamInterface<Hazard> {};

TEST_P(LineHazards, WreckARecklessDriverAndLetACarefulOneWinTheRestart) {
  load(GetParam().feature);
  // The race ends on a win as well, so the outcome has to be checked separately.
  race([] { return outcome() != Outcome::None; });
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_EQ(MissionFailReason::Reason(), GetParam().failure.reason);
  const SceneObject& wreck = *master().GetActiveTrainCollisionScript()->DupPlayerTrainPos;
  EXPECT_TRUE(wreck.isActive());
  EXPECT_EQ(Camera::all().back()->object().name(), "WreckCamera");
  // The wreck is of the train that was driven, and it has been thrown up off the line.
  const Ref<SceneObject> cars = wreck.get<BuggySelection>()->TrainModels[selectedTrain()];
  // Asserted, not just expected, because the next check dereferences the cars.
  ASSERT_TRUE(cars && cars->isActive());
  EXPECT_GT(cars->localPosition().y, kWreckLift);

  // `playDrivingLevelFrom` stays subscribed to scene loads, so this load builds the same line
  // again, without a second call to `load`.
  game().load(kChallengeLevels.last);
  EXPECT_NO_THROW(solveCurrentLevel(player()));
}

// The last argument names each case after its hazard. GoogleTest needs these names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , LineHazards,
    testing::Values(Hazard{"OncomingTrain", R"({"at": 600, "oncomingTrain": "diesel"})", kHitTrain},
                    Hazard{"OncomingOnDoubleTrack",
                           R"({"at": 0, "secondTrack": "left"}, {"at": 600, "oncomingTrain": "steam", "taught": true})",
                           kHitTrain},
                    Hazard{"CrossingTrain", R"({"at": 600, "crossingTrain": "freight"})", kHitTrain},
                    Hazard{"SecondRoadCrossing",
                           R"({"at": 330, "roadCrossing": {"closed": true}}, {"at": 700, "roadCrossing": {}})",
                           kHitCar},
                    Hazard{"Jeep", R"({"at": 600, "obstacle": "jeep"})", kHitObstacle},
                    Hazard{"Logs", R"({"at": 600, "obstacle": "logs"})", kHitObstacle}),
    [](const auto& test) { return test.param.name; });

TEST_F(LineFeatures, OneOfEachHazardInARowIsWon) {
  // The hazards lie 300 or 350 metres apart, so the driver has to recover from one before the
  // next.
  load(R"({"at": 450, "roadCrossing": {"cars": 8}}, {"at": 750, "oncomingTrain": "express"},
          {"at": 1100, "roadCrossing": {"cars": 4}}, {"at": 1400, "animalCrossing": "cows"},
          {"at": 1700, "oncomingTrain": "freight", "side": "right"}, {"at": 2000, "obstacle": "jeep"})",
       2400);
  EXPECT_NO_THROW(solveCurrentLevel(player()));
}

TEST_F(LineFeatures, EveryCrossingHasItsBarriersDownWhileTheTrainCrossesAndUpOnceItHasGone) {
  // An arm at 0 degrees is up, as the last check of this test shows, so the lowered angle is the
  // negative one. Either may be missed by less than 12 degrees.
  constexpr float kDown = -kBarrierRaisedDegrees;
  constexpr float kTolerance = 12;
  for (const char* crossing : {R"({"at": 600, "obstacle": "jeep"})", R"({"at": 600, "roadCrossing": {"closed": true}})",
                               R"({"at": 600, "roadCrossing": {}})"}) {
    load(crossing);
    const Ref<SmoothRotateAllX> barriers = Scenes::findAll<SmoothRotateAllX>().at(0);
    const float road = barriers->objects.front()->position().z;
    std::vector<float> swingsOnTheRoad;
    // Notes the arms' angles once, in the first frame with the engine within a metre of the road.
    // The check for an empty vector keeps later frames from adding more. If no frame falls inside
    // those two metres, the vector stays empty and the assertion on its size reports it.
    game().afterFrame = [&] {
      const float engine = master().TrainObj->position().z;
      if (std::abs(engine - road) >= 1 || !swingsOnTheRoad.empty()) return;
      for (const Ref<SceneObject>& arm : barriers->objects) swingsOnTheRoad.push_back(eulerOf(arm->localRotation()).x);
    };
    EXPECT_NO_THROW(solveCurrentLevel(player())) << crossing;
    // The hook refers to locals of this pass of the loop, so it has to go before they do.
    game().afterFrame = {};
    ASSERT_EQ(swingsOnTheRoad.size(), 2) << crossing;
    for (const float swing : swingsOnTheRoad) EXPECT_LT(std::abs(angleDelta(swing, kDown)), kTolerance) << crossing;
    for (const Ref<SceneObject>& arm : barriers->objects)
      EXPECT_LT(std::abs(angleDelta(eulerOf(arm->localRotation()).x, 0)), kTolerance) << crossing;
  }
}

TEST_F(LineFeatures, HerdStopsTheTrainAndGivesTheControlsBackOnceAcross) {
  load(R"({"at": 600, "animalCrossing": "sheep"})");
  // Full throttle is kept up until the herd's scene takes over, so the halt that follows is not
  // the driver's doing.
  race([] { return master().farwardcam; });
  EXPECT_FALSE(master().RaceBtnPanel->isActive());
  player().waitFor(
      "the prompt", [] { return master().continue_panel->isActive(); }, 30);
  // The herd crosses at 600, so the train has to stand more than 20 metres short of it.
  EXPECT_LT(master().TrainObj->position().z, 580);
  for (const Ref<DeerRun>& animal : Scenes::findAll<DeerRun>()) EXPECT_GT(animal->object().position().x, 3);
  player().tapWhenShown("ContinueBtn");
  EXPECT_FALSE(master().cameramove);
}

TEST_F(LineFeatures, TurnLessonSlowsTheGameUntilItsButtonIsTapped) {
  load(R"({"at": 0, "tour": true}, {"at": 450, "junction": "right", "aid": "arrows"}, {"at": 450, "lesson": "turn"},
          {"at": 750, "junction": "left"}, {"at": 750, "lesson": "turn"})",
       1200);
  // The sides follow the order of the junctions on the line, right at 450 and left at 750.
  for (const JunctionSide side : {JunctionSide::Right, JunctionSide::Left}) {
    // Slow motion is a scale above 0 and below 0.02; leaving out 0 keeps a pause from being taken
    // for it.
    race([] { return Time::scale() > 0 && Time::scale() < 0.02f; });
    EXPECT_TRUE(Player::sees(side == JunctionSide::Right ? "Tap RIGHT" : "Tap LEFT"));
    Cab(player()).chooseSide(side);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Scenes::find<timescale_one>()->TurnPause, 1);
    EXPECT_FALSE(Scenes::findByName("TurnLesson", Include::Inactive)->get<ui::Image>()->isEnabled());
  }
  EXPECT_NO_THROW(solveCurrentLevel(player()));
}

// The first lesson, at 400, is met with the brake held in one run and untouched in the other. The
// second lesson, at 750, must then slow the game only in the run without it.
TEST_F(LineFeatures, ABrakeHeldInOneLessonSparesTheNextOneItsSlowMotion) {
  for (const bool held : {true, false}) {
    load(R"({"at": 400, "lesson": "brake"}, {"at": 750, "lesson": "brake"})", 1200);
    race([] { return Time::scale() > 0 && Time::scale() < 0.02f; });
    Cab cab(player());
    if (held) cab.holdBrake(true);
    player().wait(4);
    cab.holdBrake(false);
    float slowest = 1;
    // The condition also records the lowest time scale seen on the way. It ends at 800, past the
    // second lesson, so a lesson that stays quiet leaves `slowest` above 0.02.
    race([&] {
      slowest = std::min(slowest, Time::scale());
      return master().TrainObj->position().z > 800;
    });
    EXPECT_EQ(slowest < 0.02f, !held) << held;
    EXPECT_EQ(Scenes::find<timescale_one>()->brakePause, held ? 1 : 0);
  }
}

TEST_F(LineFeatures, SightsComeToLifeAndHinderNobody) {
  load(R"({"at": 0, "secondTrack": "left"}, {"at": 0, "preview": [300, 500, 900]}, {"at": 250, "onlookers": "right"},
          {"at": 300, "chase": "right"}, {"at": 330, "wall": "left"}, {"at": 520, "passingTrain": "bullet"},
          {"at": 640, "deer": "right"}, {"at": 720, "waterfall": "right"}, {"at": 760, "balloon": "left"},
          {"at": 800, "strollers": "left"}, {"at": 400, "hint": "Sound the horn"}, {"at": 450, "lesson": "slowDown"})");
  EXPECT_NO_THROW(solveCurrentLevel(player()));
  // Every vehicle must have moved beyond 500, well past the chase's start at 300, which shows that
  // it was set going.
  for (const Ref<WaypointVehicle>& vehicle : Scenes::findAll<WaypointVehicle>())
    EXPECT_GT(vehicle->object().position().z, 500);
  for (const Ref<DeerRun>& deer : Scenes::findAll<DeerRun>()) EXPECT_EQ(deer->counter, DeerRun::kArrived);
}

}  // namespace
}  // namespace lumbreck
