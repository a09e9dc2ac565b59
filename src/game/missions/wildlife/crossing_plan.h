// How hard a train must brake by itself for a herd that runs across in front of it.
#pragma once

#include <optional>
#include <span>

#include "game/missions/wildlife/herd_formation.h"

namespace lumbreck {

/// The least deceleration that covers no more than `distance` in that time; infinite for no distance.
float RequiredDecel(float speed, float distance, float seconds);
/// Covered while slowing from `speed` to `cap` and then holding that.
float DistanceIn(float speed, float cap, float decel, float seconds);
/// The highest cap that covers no more than `distance` in that time.
float MaxSpeedToCover(float speed, float decel, float distance, float seconds);

/// The unit direction in which that animal crosses: to the right, and a little ahead.
TrackOffset crossingDirection(int animal);
bool InTrainPath(TrackOffset animal, float pathHalfWidth);

struct CrossingTerms {
  float trainSpeed = 0;
  float runSpeed = 0;
  float pathHalfWidth = 0;
  float leastDecel = 0;
  float greatestDecel = 0;
  /// When set, the train is let come so fast that it meets the nearest animal this share of the way across its path.
  std::optional<float> hitShare;
};

struct BrakePlan {
  float activeDecel = 0;
  /// None when the train need not brake.
  std::optional<float> brakeCap;
};

BrakePlan PlanCrossing(std::span<const TrackOffset> herd, const CrossingTerms& terms);

}  // namespace lumbreck
