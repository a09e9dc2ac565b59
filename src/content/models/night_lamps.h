// Lights that come on at dusk, each with a halo.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

/// A beam along the +z of `mount`.
void addHeadlight(SceneObject& mount);
/// A short, wide beam along the +z of `mount`, for a machine to work by.
void addWorkLight(SceneObject& mount);
/// A pool of lamplight under a lantern at `localPosition`. Only the few nearest to the camera light anything.
void addLantern(SceneObject& parent, Vec3 localPosition, float range = 15);

}  // namespace lumbreck
