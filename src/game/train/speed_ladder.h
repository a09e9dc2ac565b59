// The rules that turn the throttle lever and the brake into a speed, for each train and kind of level.
#pragma once

#include <array>
#include <optional>

namespace lumbreck {

inline constexpr int kTopBand = 5;

struct SpeedLadder {
  /// The speeds that bands 1 to 5 settle at.
  std::array<float, kTopBand> targets;
  /// In the top band, exactly this speed is left as it is.
  float hold;
  /// Added to the base rate of acceleration.
  float extraRate;
  float brakeRate;

  /// The speed after one frame in `band`, in which it may change by `step`.
  float nextSpeed(float speed, int band, float step) const;
};

/// `rig` is 0 to 5. Outside races all trains drive alike.
const SpeedLadder& speedLadderOf(int rig, bool racing);
/// 0 for idle, 1 to 5 by fifths of the lever's travel, and none above its end.
std::optional<int> throttleBandOf(float lever);

}  // namespace lumbreck
