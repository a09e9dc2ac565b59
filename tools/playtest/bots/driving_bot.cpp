/*
 * Drives the train until the game master reports a result. `play` calls `drive` every frame, and
 * `drive` renews its picture of the line about four times a second through `survey`. Limit boards,
 * signals not at green and stop zones become restrictions along the route, which `allowedSpeed`
 * reduces to one figure for lever and brake. Places are distances along the `LevelRoute`, so it
 * and the `GameMaster` must exist before `drive` runs. Derived bots may replace `drive` and still
 * call this one for the train.
 */
#include "playtest/bots/driving_bot.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/models/trains/train_kind.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/level_route.h"
#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/game_master.h"
#include "game/train/selected_train.h"
#include "game/train/speed_ladder.h"
#include "game/train/train_move.h"
#include "game/world/guidance/speed_limit_post.h"
#include "kits/spline/spline_controller.h"
#include "playtest/bots/cab.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

constexpr double kSurveySeconds = 0.25;
constexpr int kStrongestMultiplier = 3;
// Divides a board's limit into the unit that `engineSpeed` is compared in: a board of 90 becomes
// 10.
constexpr float kKphASpeedUnit = 9;
/// A limit is kept from a little before the nose reaches its board until its notice has gone.
constexpr float kLimitKeptBefore = kCarLength;
constexpr float kLimitKeptAfter = 50;
constexpr float kSignalStopBefore = kCarLength;
constexpr float kJunctionChosenBefore = 50;
/// The lever alone will not do for a train that is this much too fast.
constexpr float kBrakingExcess = 0.8f;

constexpr std::string_view kStopTags[] = {"StopPoint", "StopPointMulti", "cargostoppoint", "unloadingdstop"};

const SpeedLadder& currentLadder() { return speedLadderOf(selectedTrain(), TrainMove::_instance->RacingMode); }

/// How fast the train slows with the lever closed and the brake off.
float coastingDeceleration() {
  const TrainMove& move = *TrainMove::_instance;
  constexpr float kDelayWithoutBrake = 2;
  // The ladder's extra rate counts in both modes. Rates of 3 and 1 make a deceleration of 4 / 2 =
  // 2.
  return ((move.RacingMode ? move.speedxRacingvalue : move.speedxvalue) + currentLadder().extraRate) /
         kDelayWithoutBrake;
}

// Takes the number of targets within the speed as the band, which relies on the targets rising.
// With targets 5, 10 and 15, a speed of 12 gives band 2, a speed of 3 gives band 0, and an
// infinite speed gives the top band.
int highestBandWithin(float speed) {
  return static_cast<int>(
      std::ranges::count_if(currentLadder().targets, [&](float target) { return target <= speed; }));
}

}  // namespace

bool DrivingBot::recognisesLevel() const { return GameMaster::_instance && Scenes::find<LevelRoute>(); }

Outcome DrivingBot::outcome() const {
  if (!GameMaster::_instance) return Outcome::None;
  switch (GameMaster::_instance->outcome()) {
    case GameMaster::Outcome::Completed: return Outcome::Won;
    case GameMaster::Outcome::Failed: return Outcome::Lost;
    case GameMaster::Outcome::None: break;
  }
  return Outcome::None;
}

std::string DrivingBot::score() const {
  const GameMaster& master = *GameMaster::_instance;
  // Without a tracker, or before it has a result, the score is empty.
  if (!master.careerMissionTracker) return {};
  const auto& result = master.careerMissionTracker->result();
  if (!result) return {};
  const auto& [run, earned, progress] = *result;
  std::string details = fmt::format("{:.0f} of {:.0f} s, {} fines, {} stop", run.elapsedSeconds, run.targetSeconds,
                                    run.fines, nameOf(run.parking));
  if (const auto comfort = master.passengerComfortManager) {
    details += fmt::format(", comfort {:.0f}", comfort->CurrentComfort());
  }
  return fmt::format("{} stars, {} coins ({})", earned.stars(), earned.totalCoins(), details);
}

std::optional<float> DrivingBot::trainSpeed() const { return engineSpeed(); }

void DrivingBot::play(Player& player) {
  Cab cab(player);
  while (outcome() == Outcome::None) {
    drive(player, cab);
    player.waitFrame();
  }
  // The result can come while the brake is held, and nothing after the loop would let it go.
  cab.holdBrake(false);
}

void DrivingBot::drive(Player& /*player*/, Cab& cab) {
  // `nextSurvey_` starts at 0, so the first frame surveys before the restrictions are read.
  if (Time::realNow() >= nextSurvey_) {
    survey();
    cab.answerPrompts();
    cab.answerCallForHorn();
    cab.selectMultiplier(kStrongestMultiplier);
  }
  const float here = enginePlace();
  setNextJunction(cab, here);
  const float allowed = allowedSpeed(here);
  // Two thresholds keep the brake from flickering. With 10 allowed it goes on above 10.8, then
  // stays on until the speed is down to 10.
  cab.holdBrake(Cab::isAskedToBrake() || engineSpeed() > allowed + (cab.holdsBrake() ? 0 : kBrakingExcess));
  cab.selectBand(highestBandWithin(allowed));
}

std::vector<DrivingBot::Restriction> DrivingBot::restrictions() const {
  std::vector<Restriction> found;
  for (const Ref<SpeedLimitPost>& post : Scenes::findAll<SpeedLimitPost>()) {
    const float place = placeOf(post->object());
    found.push_back({place - kLimitKeptBefore, place + kLimitKeptAfter, post->limitKph() / kKphASpeedUnit});
  }
  for (const Ref<StopSignal>& signal : Scenes::findAll<StopSignal>()) {
    const float place = placeOf(signal->object());
    // A signal that turns green drops out at the next survey, which lets the train move on.
    if (!signal->green->isActive()) found.push_back({place - kSignalStopBefore, place, 0});
  }
  for (const std::string_view tag : kStopTags) {
    for (const Ref<SceneObject>& zone : Scenes::findAllWithTag(tag)) {
      // The best place is the middle of the zone's first half.
      const float length = zone->get<BoxCollider>()->size().z;
      // A zone 20 long at place 100 gives a stop from 95 to 120. The far end lies well beyond the
      // mark, so a train that overruns a little is still held.
      found.push_back({placeOf(*zone) - length / 4, placeOf(*zone) + length, 0});
    }
  }
  return found;
}

float DrivingBot::placeOf(const SceneObject& object) {
  return Scenes::find<LevelRoute>()->layout.alignment().project(object.position());
}

float DrivingBot::enginePlace() { return placeOf(*GameMaster::_instance->TrainObj); }

float DrivingBot::engineSpeed() { return GameMaster::_instance->TrainEngineController->speed(); }

void DrivingBot::survey() {
  nextSurvey_ = Time::realNow() + kSurveySeconds;
  restrictions_ = restrictions();
  junctions_.clear();
  for (const JunctionSide side : {JunctionSide::Left, JunctionSide::Right}) {
    const char* tag = side == JunctionSide::Left ? "TrackChangeLeft" : "TrackChangeRight";
    for (const Ref<SceneObject>& trigger : Scenes::findAllWithTag(tag)) junctions_.push_back({placeOf(*trigger), side});
  }
}

void DrivingBot::setNextJunction(Cab& cab, float here) const {
  for (const Junction& junction : junctions_) {
    // Triggers already passed give a negative distance and are ignored. From place 100, a trigger
    // at 140 is set now and one at 160 is left for later.
    const float ahead = junction.triggerPlace - here;
    if (ahead > 0 && ahead < kJunctionChosenBefore) cab.chooseSide(junction.side);
  }
}

/// The speed from which coasting still meets every restriction ahead.
float DrivingBot::allowedSpeed(float here) const {
  // With nothing ahead the result stays infinite, which selects the top band and never brakes for
  // speed.
  float allowed = kInfinity;
  for (const Restriction& restriction : restrictions_) {
    if (here > restriction.to) continue;
    // Inside a restriction the room is 0 and the root gives the restriction's own speed. A
    // negative room could put a negative number under the root.
    const float room = std::max(restriction.from - here, 0.f);
    // This is v² = u² + 2as: a limit of 10 with 75 of room and a deceleration of 2 allows the root
    // of 100 + 300, which is 20.
    allowed = std::min(allowed, std::sqrt(square(restriction.speed) + 2 * coastingDeceleration() * room));
  }
  return allowed;
}

}  // namespace lumbreck
