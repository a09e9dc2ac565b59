// What goods trains carry piece by piece. A load stands on its origin, with its length along z.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

enum class Load { Container, Crate, Pipes, Timber, CableDrum, Transformer, Coil };

/// Width, height and length. Two containers fill a flat wagon, as do four of any other load.
Vec3 loadSize(Load load);
/// `variant` picks its colours.
SceneObject& addLoad(SceneObject& parent, Load load, int variant = 0);

}  // namespace lumbreck
