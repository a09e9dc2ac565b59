// Turns a level's file into an inactive level. The mode's host scene must be running.
#pragma once

#include "content/scenes/track_puzzle/level_files.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::track_puzzle {

SceneObject& buildLevel(const TrackLevel& level);
SceneObject& buildLevel(const ConductorLevel& level);

}  // namespace lumbreck::track_puzzle
