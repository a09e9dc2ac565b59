// The tile puzzle's level files, one a pack, and the boards built from them.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "game/modes/tiles/tile_layout.h"

namespace lumbreck {
class Json;
class SceneObject;
}  // namespace lumbreck

namespace lumbreck::tiles {

std::string packFile(int pack);
/// These throw a `JsonError` for a board that could not be played, or a solution that does not solve it.
Level parseLevel(const Json& entry);
Level loadLevel(int pack, int level);

/// Where the middle of a cell is in the world.
Vec3 cellCenter(int cell);

/// Registers every level's "Board" and "Hint" templates with the resources.
void registerLevels();
SceneObject& buildBall();

}  // namespace lumbreck::tiles
