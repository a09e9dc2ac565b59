// A train's approach to a stop zone, as numbers: where it would come to rest, and when it is time to brake.
#pragma once

#include <algorithm>

#include "engine/core/maths.h"

namespace lumbreck {

/// In the order they are reached. Green is the first half of the zone.
enum class StopBand { Short, Green, Yellow, Past };

/// Distances are metres ahead of the train.
struct StopApproach {
  /// How far ahead a zone is shown.
  static constexpr float Range = 250;
  static constexpr float BrakeDecel = 4;
  static constexpr float kShownPastEnd = 2;
  static constexpr float kSlowestPrompted = 1;
  static constexpr float kPromptLeadSeconds = 0.25f;

  constexpr StopApproach(float toOneEnd, float toOtherEnd, float speed)
      : greenStart(std::min(toOneEnd, toOtherEnd)),
        greenEnd((toOneEnd + toOtherEnd) / 2),
        yellowEnd(std::max(toOneEnd, toOtherEnd)),
        speed(speed) {}

  constexpr bool isInRange() const { return yellowEnd > -kShownPastEnd && greenStart < Range; }
  constexpr float brakingDistance() const { return square(speed) / (2 * BrakeDecel); }
  constexpr StopBand bandAt(float ahead) const {
    if (ahead < greenStart) return StopBand::Short;
    if (ahead < greenEnd) return StopBand::Green;
    return ahead < yellowEnd ? StopBand::Yellow : StopBand::Past;
  }
  /// A moment later, braking would no longer stop the train in the middle of the green band.
  constexpr bool isTimeToBrake() const {
    const float middle = (greenStart + greenEnd) / 2;
    return middle > 0 && speed > kSlowestPrompted && brakingDistance() >= middle - kPromptLeadSeconds * speed;
  }

  float greenStart;
  float greenEnd;
  float yellowEnd;
  float speed;
};

}  // namespace lumbreck
