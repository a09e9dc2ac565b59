// Finds the shortest way to solve a board of the tile puzzle.
#pragma once

#include <optional>
#include <vector>

#include "game/modes/tiles/tile_layout.h"

namespace lumbreck::tiles {

/// The fewest slides that complete a route over all the stars without completing a poorer one first, which would end
/// the level. None when there is no such way within `mostPositions` positions.
std::optional<std::vector<Side>> shortestSolution(const Layout& start, std::size_t mostPositions);

}  // namespace lumbreck::tiles
