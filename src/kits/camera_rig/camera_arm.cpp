/*
 * Sweeps a sphere along the arm and shortens the arm to the first hit.
 */
#include "kits/camera_rig/camera_arm.h"

#include <algorithm>

namespace lumbreck {

Vec3 CameraArm::follow(Vec3 anchor, Vec3 arm, float seconds) {
  const float full = length(arm);
  if (full <= 0) return anchor;
  const std::optional<RayHit> hit = Physics::sphereCast({anchor, arm / full}, lensClearance, full, solids);
  // From 0.5, a tenth of a second gives 0.62, but a hit at 0.3 gives 0.3 at once.
  reach = std::min(reach + regrowth * seconds, hit ? hit->distance / full : 1);
  return anchor + arm * reach;
}

}  // namespace lumbreck
