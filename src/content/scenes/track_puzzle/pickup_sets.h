// The groups of coins and crates that lie on the track puzzle's lines.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::track_puzzle {

void addCoins(SceneObject& parent, Vec3 position);
void addCrates(SceneObject& parent, Vec3 position);

}  // namespace lumbreck::track_puzzle
