/*
 * Judges single ride samples without keeping any state: a jolt yields a drain per second, a calm
 * rolling train may recover, and the final comfort is turned into a label and coins.
 */
#include "game/missions/career/comfort_rules.h"

#include <algorithm>

namespace lumbreck {
namespace {

/// Braking below this speed troubles nobody.
constexpr float kGentleKph = 20;
constexpr float kExcessPerSeverity = 20;
constexpr float kLeastSeverity = 0.5f;
constexpr float kMostSeverity = 2;

constexpr float kLaunchKphPerSecond = 12;
constexpr float kLaunchEndKph = 12;
constexpr float kLaunchLever = 0.92f;

constexpr float kRollingKph = 5;

}  // namespace

std::optional<ComfortDrain> ComfortRules::joltIn(const RideSample& ride) const {
  const float excess = -ride.kphPerSecond - harshBrakeDecelKphPerSec;
  if (ride.kph > kGentleKph && !ride.automaticBraking && excess > 0) {
    // By default, slowing by 42 km/h per second is 20 too much: severity 1, a drain of 9 per
    // second. An excess under 10 still counts as 0.5, and one over 40 as 2.
    const float severity = std::clamp(excess / kExcessPerSeverity, kLeastSeverity, kMostSeverity);
    return ComfortDrain{severity * harshBrakeDrainPerSec, ride.brakeApplied ? kHarshBrakeWarning : kSuddenStopWarning};
  }
  if (ride.kphPerSecond > kLaunchKphPerSecond && ride.kph < kLaunchEndKph && ride.lever > kLaunchLever) {
    return ComfortDrain{suddenStartDrainPerSec, kSuddenLaunchWarning};
  }
  return std::nullopt;
}

bool ComfortRules::isSoothing(const RideSample& ride) const {
  return ride.kph >= kRollingKph && !joltIn(ride) && !isOverspeed(ride);
}

RideRating ComfortRules::rate(float comfort) const {
  // The higher threshold goes first, since a comfort of 90 would pass both tests.
  if (comfort >= smoothThreshold) return {"Smooth Ride", smoothBonusCoins};
  if (comfort >= goodThreshold) return {"Good Ride", goodBonusCoins};
  return {"Rough Ride", 0};
}

}  // namespace lumbreck
