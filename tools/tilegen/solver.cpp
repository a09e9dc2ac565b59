/*
 * Searches breadth first from the given board, so the first full solution reached is also a
 * shortest one. The vector of positions is both the queue and the record of how each was reached:
 * slidesTo follows the before indices back to entry 0 and reverses the slides. keyOf keeps a
 * position from being queued twice.
 */
#include "tilegen/solver.h"

#include <algorithm>
#include <unordered_set>

namespace lumbreck::tiles {
namespace {

struct Position {
  Layout layout;
  std::size_t before = 0;
  Side slide = Side::North;
};

// Four bits a cell: where a piece like this one first lay at the start. Like pieces are thereby interchangeable.
std::uint64_t keyOf(const Layout& layout, const Layout& start) {
  std::uint64_t key = 0;
  for (const Piece& piece : layout.cells)
    key = key << 4 | (std::ranges::find(start.cells, piece) - start.cells.begin());
  return key;
}

std::vector<Side> slidesTo(const std::vector<Position>& positions, std::size_t index) {
  std::vector<Side> slides;
  for (; index != 0; index = positions[index].before) slides.push_back(positions[index].slide);
  std::ranges::reverse(slides);
  return slides;
}

}  // namespace

std::optional<std::vector<Side>> shortestSolution(const Layout& start, std::size_t mostPositions) {
  std::vector<Position> positions{{start}};
  std::unordered_set<std::uint64_t> seen{keyOf(start, start)};
  for (std::size_t index = 0; index < positions.size() && index < mostPositions; ++index) {
    // Copied because push_back below may reallocate positions and leave a reference dangling.
    const Layout layout = positions[index].layout;
    if (const std::vector<int> route = layout.route(); !route.empty()) {
      if (layout.starsOn(route) == kStarsOnBoard) return slidesTo(positions, index);
      // A completed route without all the stars is a dead end, so nothing is explored beyond it.
      continue;
    }
    for (const Side direction : kSides) {
      Layout next = layout;
      if (next.slide(direction) && seen.insert(keyOf(next, start)).second)
        positions.push_back({next, index, direction});
    }
  }
  return std::nullopt;
}

}  // namespace lumbreck::tiles
