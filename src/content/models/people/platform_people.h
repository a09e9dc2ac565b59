// The passengers of one platform: those who wait, those who board and those who alight.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"
#include "game/missions/passengers/door_queues.h"

namespace lumbreck {

class SceneObject;

struct PlatformPlan {
  /// On the track's centre line at rail height, facing along it, where the middle of the standing train will be.
  /// It is in the space of the parent that the groups are added to.
  Pose middle;
  /// 1 for a platform on the right, −1 on the left.
  float side = 1;
  /// How much of the platform people use, along the track and back from the edge.
  float length = 60;
  float depth = 3.5f;
  std::uint32_t seed = 0;
};

/// "StaticPassengers": active, motionless people who keep to the back of the platform.
SceneObject& addWaitingCrowd(SceneObject& parent, const PlatformPlan& plan, int count = 16);
/// "PassengersEnter" and "PassengersExit": inactive until the doors open, when their walkers line up with the doorways
/// of the train that stands there. They are through the doors within 9 seconds, and may be switched on together.
SceneObject& addBoardingGroup(SceneObject& parent, const PlatformPlan& plan, int count = 10);
SceneObject& addAlightingGroup(SceneObject& parent, const PlatformPlan& plan, int count = 8);

}  // namespace lumbreck
