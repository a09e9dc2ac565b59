/*
 * Prices a finished run as separate bonuses, from which `stars` reads parking, time and fines, so
 * that comfort brings coins but no star.
 */
#include "game/missions/career/career_score.h"

#include <algorithm>

namespace lumbreck {
namespace {

Bonus bonusIf(bool earned, int coins) { return {earned, earned ? coins : 0}; }

}  // namespace

int CareerScore::stars() const {
  // Freedom from fines counts only towards the third star; alone it leaves the run at one.
  if (parking.earned && onTime.earned && zeroFines.earned) return kMostStars;
  return parking.earned || onTime.earned ? 2 : 1;
}

CareerScore CareerRewards::score(const CareerRun& run) const {
  const bool perfect =
      run.parking == ParkingRating::Green || (run.parking == ParkingRating::None && run.unratedStopIsPerfect);
  // A yellow stop pays 150 coins yet stays unearned, so it cannot lead to three stars.
  return {.routeCoins = routeCompleteCoins,
          .parking = run.parking == ParkingRating::Yellow ? Bonus{false, kGoodStopCoins}
                                                          : bonusIf(perfect, perfectParkingCoins),
          .onTime = bonusIf(run.elapsedSeconds <= run.targetSeconds, onTimeBonusCoins),
          .zeroFines = bonusIf(run.fines == 0, zeroFinesCoins),
          .comfort = bonusIf(run.comfortPassed, std::max(passengerComfortCoins, 0))};
}

}  // namespace lumbreck
