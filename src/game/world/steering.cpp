/*
 * Gathers waypoints and turns objects about the vertical axis only.
 */
#include "game/world/steering.h"

#include "engine/core/game_time.h"

namespace lumbreck {

std::vector<Ref<SceneObject>> waypointsUnder(SceneObject& group) {
  std::vector<Ref<SceneObject>> waypoints;
  group.forEachInTree(Include::Inactive, [&](SceneObject& object) {
    // The group itself is no waypoint, but inactive objects and children of waypoints are.
    if (&object != &group) waypoints.emplace_back(object);
  });
  return waypoints;
}

void turnUprightTowards(SceneObject& object, Vec3 target, float share) {
  const Vec3 way = directionOf(flattened(target - object.position()));
  // A target straight above or below gives no heading to turn to.
  if (way == Vec3()) return;
  const float heading = headingOf(object.forward());
  // From heading 40 to 100, a share of 0.25 gives 55. The clamp keeps a long frame from turning
  // past the target.
  object.setRotation(axisAngle(kUp, heading + angleDelta(heading, headingOf(way)) * clamp01(share)));
}

void swingTowards(SceneObject& object, Vec3 target) {
  constexpr float kSwingPerSecond = 9;
  turnUprightTowards(object, target, kSwingPerSecond * Time::delta());
}

}  // namespace lumbreck
