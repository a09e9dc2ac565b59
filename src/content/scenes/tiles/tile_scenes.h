// The four scenes of the sliding-tile puzzle.
#pragma once

namespace lumbreck::tiles {

/// Registers the scenes and all the levels.
void registerScenes();

}  // namespace lumbreck::tiles
