// What upsets the passengers, and what a comfortable ride is worth. Comfort runs from 0 to 100; speeds are in km/h.
#pragma once

#include <optional>
#include <string_view>

namespace lumbreck {

inline constexpr float kFullComfort = 100;

inline constexpr std::string_view kHarshBrakeWarning = "HARSH BRAKE!";
inline constexpr std::string_view kSuddenStopWarning = "SUDDEN STOP!";
inline constexpr std::string_view kSuddenLaunchWarning = "SUDDEN LAUNCH!";
inline constexpr std::string_view kOverspeedWarning = "OVERSPEED!";
inline constexpr std::string_view kCollisionWarning = "COLLISION!";

/// One moment of the ride.
struct RideSample {
  float kph = 0;
  float kphPerSecond = 0;
  /// The throttle, 0 to 1.
  float lever = 0;
  bool brakeApplied = false;
  /// The train is being slowed for the driver, who is not to blame.
  bool automaticBraking = false;
  bool limitShown = false;
};

struct ComfortDrain {
  float perSecond = 0;
  std::string_view warning;
};

struct RideRating {
  std::string_view label;
  int bonusCoins = 0;
};

struct ComfortRules {
  /// Harsh braking, a sudden stop or a sudden launch.
  std::optional<ComfortDrain> joltIn(const RideSample& ride) const;
  bool isOverspeed(const RideSample& ride) const { return ride.limitShown && ride.kph > speedLimitKph; }
  /// Comfort returns only while the train rolls and nothing upsets the ride.
  bool isSoothing(const RideSample& ride) const;
  RideRating rate(float comfort) const;

  float smoothRecoveryPerSec = 1.5f;
  float harshBrakeDecelKphPerSec = 22;
  float harshBrakeDrainPerSec = 9;
  float suddenStartDrainPerSec = 2.5f;
  float speedLimitKph = 55;
  float overspeedDrainPerSec = 5;
  float collisionPenalty = 35;
  float smoothThreshold = 85;
  int smoothBonusCoins = 250;
  float goodThreshold = 60;
  int goodBonusCoins = 100;
};

}  // namespace lumbreck
