// The arm that holds a camera away from what it looks at, and that draws in rather than look through something solid.
#pragma once

#include "engine/physics/physics.h"

namespace lumbreck {

struct CameraArm {
  /// Around the lens, so that nothing is clipped by the near plane.
  float lensClearance = 0.2f;
  /// The share of the arm by which it grows back in a second.
  float regrowth = 1.2f;
  RayFilter solids{.hitsTriggers = false};
  /// The share of the arm that it has now.
  float reach = 1;

  /// Where the camera stands at the end of `arm` from `anchor`: drawn in at once to clear what lies between, and
  /// let out again by `regrowth`.
  Vec3 follow(Vec3 anchor, Vec3 arm, float seconds);
};

}  // namespace lumbreck
