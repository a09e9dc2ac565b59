// What a completed run earns in coins and stars.
#pragma once

#include "game/missions/career/parking_rating.h"

namespace lumbreck {

inline constexpr int kMostStars = 3;
inline constexpr int kGoodStopCoins = 150;

/// How the run went.
struct CareerRun {
  float elapsedSeconds = 0;
  float targetSeconds = 0;
  int fines = 0;
  ParkingRating parking = ParkingRating::None;
  /// What counts as a perfect stop where no pad has rated it.
  bool unratedStopIsPerfect = false;
  bool comfortPassed = false;
};

struct Bonus {
  bool earned = false;
  int coins = 0;
};

struct CareerScore {
  int totalCoins() const { return routeCoins + parking.coins + onTime.coins + zeroFines.coins + comfort.coins; }
  int stars() const;

  int routeCoins = 0;
  /// Earned by a perfect stop; a good one still has coins.
  Bonus parking;
  Bonus onTime;
  Bonus zeroFines;
  Bonus comfort;
};

struct CareerRewards {
  CareerScore score(const CareerRun& run) const;

  int routeCompleteCoins = 500;
  int perfectParkingCoins = 300;
  int onTimeBonusCoins = 200;
  int zeroFinesCoins = 150;
  int passengerComfortCoins = 250;
};

/// The stars of a whole series of levels.
struct StarProgress {
  int collected = 0;
  int most = 0;
  /// 0 where they unlock nothing.
  int expressTrainGoal = 0;
};

struct CareerResult {
  CareerRun run;
  CareerScore score;
  StarProgress progress;
};

}  // namespace lumbreck
