#include "game/train/speed_ladder.h"

#include <algorithm>

#include "game/train/selected_train.h"

namespace lumbreck {
namespace {

constexpr SpeedLadder kEverydayLadder{{4, 8, 12, 16, 20}, 20, 0, 2};
constexpr std::array<SpeedLadder, kSelectableTrains> kRacingLadders{{
    {{5, 10, 14, 18, 20}, 20, 0, 2},
    {{7, 14, 18, 22, 26}, 26, 1.6f, 2.2f},
    {{8, 16, 22, 26, 30}, 28, 1.9f, 3},
    {{8, 16, 22, 28, 32}, 32, 2.1f, 4},
    {{8, 20, 24, 32, 34}, 34, 2.3f, 5},
    {{8, 16, 24, 30, 33}, 33, 2.5f, 6},
}};

// Doubles on purpose: a lever set to the float 0.8 lies just above the bound, and so selects the top band.
constexpr std::array<double, kTopBand + 1> kBandTops{0, 0.2, 0.4, 0.6, 0.8, 1};

}  // namespace

float SpeedLadder::nextSpeed(float speed, int band, float step) const {
  if (band == kTopBand && speed == hold) return speed;
  if (band > 0 && speed <= targets[band - 1]) return speed + step;
  return std::max(speed - step, 0.f);
}

const SpeedLadder& speedLadderOf(int rig, bool racing) { return racing ? kRacingLadders.at(rig) : kEverydayLadder; }

std::optional<int> throttleBandOf(float lever) {
  for (int band = 0; band <= kTopBand; ++band) {
    if (lever <= kBandTops[band]) return band;
  }
  return std::nullopt;
}

}  // namespace lumbreck
