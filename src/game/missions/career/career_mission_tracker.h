// Counts a scored run's fines and, at its end, turns it into coins and stars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/levels/level_ids.h"
#include "game/missions/career/career_score.h"

namespace lumbreck {

class CareerLevelTimer;
class CareerMissionCompleteUI;
class GameMaster;
class PassengerComfortManager;

/// Sits beside the `GameMaster`, which initialises it. Outside the career, set all the fields of the series.
class CareerMissionTracker final : public Component, public CareerRewards {
 public:
  static constexpr std::string_view kCareerProgression = "Career";

  static int GetTotalCareerStars();
  /// The current level's id or, for a scene called "Career07" under some other id, the id which that name stands for.
  static int ResolveCareerLevelId();

  /// `comfort` may be empty.
  void Initialize(GameMaster& master, Ref<PassengerComfortManager> comfort);
  void RecordPrecisionParking(ParkingRating rating) { precisionParkingRating = rating; }
  /// Keeps the level's best stars, unlocks what they earn and fills the card, if there is one. The caller pays the
  /// coins that it returns.
  int EvaluateAndApplyRewards(Ref<CareerMissionCompleteUI> completeUI);

  bool IsActive() const { return isActive_; }
  float ElapsedDrivingSeconds() const;
  int FinesCount() const { return fines_; }
  /// Empty until the run has been evaluated.
  const std::optional<CareerResult>& result() const { return result_; }

  void onFrame() override;

  /// Scores outside the career too.
  bool enableForPrefabMode = false;
  bool includePassengerComfort = true;

  // The series. A level's stars are kept under "<progressionMode>Stars_<id>".

  std::string progressionMode{kCareerProgression};
  int firstLevelId = kCareerLevels.first;
  int levelCount = kCareerLevels.count();
  /// Negative for `ResolveCareerLevelId`.
  int prefabLevelId = kNoLevelId;
  int expressTrainStarGoal = 18;
  int totalCareerMaxStars = kMostStars * kCareerLevels.count();

  /// With a timer, the timer's holds.
  float targetTimeSeconds = 180;
  float speedLimitKph = 55;
  /// The comfort that counts as a perfect stop where no pad has rated it.
  float comfortPerfectThreshold = 80;
  Ref<CareerLevelTimer> levelTimer;
  ParkingRating precisionParkingRating = ParkingRating::None;

 private:
  void countOwnTime();
  void countFines();
  CareerRun summariseRun() const;
  StarProgress recordStars(int stars) const;

  Ref<GameMaster> gameMaster;
  Ref<PassengerComfortManager> comfortManager;
  bool isActive_ = false;
  /// Counted only where there is no timer.
  float ownSeconds_ = 0;
  int fines_ = 0;
  /// Seconds over the limit that have not been fined yet.
  float overspeedAccumulated = 0;
  bool countedCollisionFine = false;
  std::optional<CareerResult> result_;
};

}  // namespace lumbreck
