// Turns a level file into a whole driving level: track, scenery, train, cameras, screen and wired triggers.
#pragma once

#include "content/scenes/driving/level/level_file.h"

namespace lumbreck {

class SceneObject;

/// Returns the level's root, inactive. Throws a `JsonError` for features that do not fit together.
SceneObject& buildDrivingLevel(const LevelFile& file);

}  // namespace lumbreck
