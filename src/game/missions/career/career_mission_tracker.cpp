/*
 * Counts a run's fines while it lasts and settles it at the end. `Initialize` has to come first:
 * it sets the game master that the rest relies on and clears the counters, which `onFrame` then
 * raises from collisions, overspeed and, without a level timer, driving time.
 * `EvaluateAndApplyRewards` stops the clock, gathers the counters into a `CareerRun`, has the
 * inherited `score` price it and saves the stars before the series is summed, so that the total
 * includes this run. Coins are handed back, not stored.
 */
#include "game/missions/career/career_mission_tracker.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/missions/cards/career_mission_complete_ui.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/game_master.h"
#include "game/train/rules/train_collision_script.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kOverspeedSecondsAFine = 2;
constexpr float kStandingSpeed = 0.5f;
constexpr std::string_view kExpressTrainKey = "Train3";

// "Career" with id 12 gives "CareerStars_12". Saving and summing both build their keys here;
// another format would leave the stars already saved unread.
std::string starsKey(std::string_view progression, int levelId) {
  return fmt::format("{}Stars_{}", progression, levelId);
}

int starsOfSeries(std::string_view progression, int firstId, int count) {
  int stars = 0;
  for (int id = firstId; id < firstId + count; ++id) stars += Prefs::getInt(starsKey(progression, id));
  return stars;
}

}  // namespace

int CareerMissionTracker::GetTotalCareerStars() {
  return starsOfSeries(kCareerProgression, kCareerLevels.first, kCareerLevels.count());
}

int CareerMissionTracker::ResolveCareerLevelId() {
  constexpr std::size_t kDigits = 2;
  if (kCareerLevels.contains(LevelIdentity::CurrentId())) return LevelIdentity::CurrentId();
  const std::string name = Scenes::active().name();
  // The length test keeps the two characters parsed below inside the name.
  if (!name.starts_with(kCareerProgression) || name.size() < kCareerProgression.size() + kDigits) {
    return kCareerLevels.first;
  }
  const char* digits = name.data() + kCareerProgression.size();
  int number = 0;
  // Parsing must use up both characters: "Career07" gives 7 and so the first id plus 6, while
  // "Career7b" stops after one and falls back to the first level.
  const bool parses = std::from_chars(digits, digits + kDigits, number).ptr == digits + kDigits;
  return kCareerLevels.first + (parses ? number - 1 : 0);
}

void CareerMissionTracker::Initialize(GameMaster& master, Ref<PassengerComfortManager> comfort) {
  gameMaster = master;
  comfortManager = comfort;
  // A timer assigned beforehand is kept. If the search finds none either, `countOwnTime` takes
  // over the clock.
  if (!levelTimer) levelTimer = master.object().findInTree<CareerLevelTimer>(Include::Inactive);
  if (levelTimer) levelTimer->Initialize(master, comfort ? comfort->ComfortUI() : nullptr);
  isActive_ = enableForPrefabMode || PassengerComfortManager::IsCareerMode();
  ownSeconds_ = overspeedAccumulated = 0;
  fines_ = 0;
  countedCollisionFine = false;
  // A rating recorded before this call is lost, so parking may be recorded only afterwards.
  precisionParkingRating = ParkingRating::None;
}

float CareerMissionTracker::ElapsedDrivingSeconds() const {
  return levelTimer ? levelTimer->ElapsedSeconds() : ownSeconds_;
}

void CareerMissionTracker::onFrame() {
  if (!isActive_ || !gameMaster || !GameMaster::timeRuns()) return;
  if (!levelTimer && gameMaster->isPlayerDriving()) countOwnTime();
  countFines();
}

void CareerMissionTracker::countOwnTime() {
  ownSeconds_ += Time::delta();
  const Ref<PassengerComfortUI> hud = comfortManager ? comfortManager->ComfortUI() : nullptr;
  // The remainder turns negative once the target has passed; the display shows that as 00:00.
  if (hud) hud->UpdateTimer(targetTimeSeconds - ownSeconds_);
}

void CareerMissionTracker::countFines() {
  const Ref<TrainCollisionScript> rules = gameMaster->GetActiveTrainCollisionScript();
  if (!rules) return;
  // The flag makes a failure cost one fine for the run, however many frames report it.
  if (rules->hasFailed() && !std::exchange(countedCollisionFine, true)) ++fines_;

  // Leaving here holds the overspeed time instead of clearing it, so it goes on from the same
  // value when the limit shows again.
  if (!gameMaster->TrainEngineController || !rules->showsSpeedLimit()) return;
  // The time must be unbroken: 1.9 seconds over the limit and then one frame at 55 costs nothing.
  // Staying over is fined anew about every two seconds.
  overspeedAccumulated = gameMaster->speedKph() > speedLimitKph ? overspeedAccumulated + Time::delta() : 0;
  if (overspeedAccumulated >= kOverspeedSecondsAFine) {
    ++fines_;
    overspeedAccumulated = 0;
  }
}

int CareerMissionTracker::EvaluateAndApplyRewards(Ref<CareerMissionCompleteUI> completeUI) {
  if (levelTimer) levelTimer->StopTimer();
  const CareerRun run = summariseRun();
  const CareerScore earned = score(run);
  result_ = CareerResult{run, earned, recordStars(earned.stars())};
  if (completeUI) {
    completeUI->includePassengerComfort = includePassengerComfort;
    completeUI->HideLegacySiblings();
    completeUI->PopulateResult(*result_);
  }
  return earned.totalCoins();
}

CareerRun CareerMissionTracker::summariseRun() const {
  const float comfort = comfortManager ? comfortManager->CurrentComfort() : kFullComfort;
  const Ref<SplineController> engine = gameMaster->TrainEngineController;
  const bool stands = engine && engine->speed() <= kStandingSpeed;
  // With comfort included, an unrated stop is perfect from the threshold up, even after a fine;
  // without it, the train must stand and have no fines. A missing comfort manager counts as full
  // comfort here but never earns the comfort bonus, which needs an active one.
  return {.elapsedSeconds = ElapsedDrivingSeconds(),
          .targetSeconds = levelTimer ? levelTimer->targetTimeSeconds : targetTimeSeconds,
          .fines = fines_,
          .parking = precisionParkingRating,
          .unratedStopIsPerfect = includePassengerComfort ? comfort >= comfortPerfectThreshold : fines_ == 0 && stands,
          .comfortPassed = includePassengerComfort && comfortManager && comfortManager->IsActive() &&
                           comfort >= comfortManager->targetComfort};
}

StarProgress CareerMissionTracker::recordStars(int stars) const {
  const std::string key = starsKey(progressionMode, prefabLevelId < 0 ? ResolveCareerLevelId() : prefabLevelId);
  // Only a better result is written: a run worth 1 star leaves a saved 2 alone.
  if (Prefs::getInt(key) < stars) Prefs::setInt(key, stars);
  const int collected = starsOfSeries(progressionMode, firstLevelId, levelCount);
  const bool isCareer = progressionMode == kCareerProgression;
  if (isCareer && collected >= expressTrainStarGoal) Prefs::setInt(kExpressTrainKey, 1);
  return {collected, totalCareerMaxStars, isCareer ? expressTrainStarGoal : 0};
}

}  // namespace lumbreck
