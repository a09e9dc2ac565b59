// The paved ground on both sides of the track on which cranes work.
#pragma once

#include "content/scenery/scenery_plan.h"

namespace lumbreck {

class LevelFeature;
class SceneObject;
class TrackLayout;
struct LevelContext;
struct LevelPlan;

inline constexpr float kCraneYardBelowRail = 0.33f;

struct CraneYardSite {
  /// Refuses `feature` unless the player's track lies alone in the yard, straight and level.
  void plan(const LevelFeature& feature, LevelPlan& plan) const;
  /// Returns the yard, on the ground in the middle of the track and with its +x toward `side`.
  SceneObject& build(const LevelContext& level) const;
  /// The same place, facing along the route.
  Pose ground(const TrackLayout& layout) const;

  /// In metres along the route.
  float middle = 0;
  /// Where the goods lie.
  TrackSide side = TrackSide::Right;
};

}  // namespace lumbreck
