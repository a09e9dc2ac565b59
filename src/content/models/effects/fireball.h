// The fire and smoke of a crash, as seen from above.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

/// An inactive child "Explosion" that bursts out, `size` units across, when it is shown.
SceneObject& addFireball(SceneObject& parent, Vec3 position, float size);

}  // namespace lumbreck
