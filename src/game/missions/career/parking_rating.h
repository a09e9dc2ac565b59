// How precisely a train stopped on a parking pad.
#pragma once

#include <string_view>

#include "engine/core/maths.h"

namespace lumbreck {

enum class ParkingRating { None, Red, Yellow, Green, Overshoot };

constexpr std::string_view nameOf(ParkingRating rating) {
  constexpr std::string_view kNames[] = {"None", "Red", "Yellow", "Green", "Overshoot"};
  return kNames[static_cast<int>(rating)];
}

/// A strip along z, centred on x = 0.
struct ParkingPad {
  float start = 0;
  float length = 0;
  float width = 0;
};

/// Green in the pad's first half and yellow in its second. A train short of the pad, or beside it, is not rated.
inline ParkingRating rateStop(const ParkingPad& pad, Vec3 place) {
  const float depth = place.z - pad.start;
  if (depth < 0 || std::abs(place.x) > pad.width / 2) return ParkingRating::None;
  if (depth < pad.length / 2) return ParkingRating::Green;
  return depth <= pad.length ? ParkingRating::Yellow : ParkingRating::Overshoot;
}

}  // namespace lumbreck
