// Why the run failed and what to do better, for the failure card.
#pragma once

#include <string>
#include <string_view>

namespace lumbreck {

struct FailureText {
  std::string_view reason;
  std::string_view tip;
};

inline constexpr FailureText kMissedStation{"Missed the station stop", "Slow down early so you stop at the platform."};
inline constexpr FailureText kHitTrain{"Crashed into another train",
                                       "Wait for a green signal before the track is clear."};
inline constexpr FailureText kHitObstacle{"Crashed on the track", "Watch for signals and slow down before junctions."};
inline constexpr FailureText kHitCar{"Hit a car at the crossing",
                                     "Slow down at level crossings until the road is clear."};
inline constexpr FailureText kLostRace{"Lost the race", "Keep your speed up and brake late into corners."};
inline constexpr FailureText kOutOfTime{"Ran out of time", "Keep a steady speed to reach the station on time."};

struct MissionFailReason {
  /// The first failure of a run stands.
  static void Set(const FailureText& failure);
  static void Clear();
  /// Both are empty until a failure.
  static const std::string& Reason();
  static const std::string& Tip();
};

}  // namespace lumbreck
