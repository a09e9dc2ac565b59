// Finds a vehicle's way between the solid boxes of a level yard.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

/// Places a metre apart that lead from where `vehicle` stands to `destination`, as far from everything as a short way
/// allows.
std::vector<Vec3> routeAcrossYard(const SceneObject& vehicle, Vec3 destination);

}  // namespace lumbreck
