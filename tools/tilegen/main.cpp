// Writes the tile puzzle's four packs into data/levels/tiles. The same program always writes the same boards.
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "content/scenes/tiles/tile_levels.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "game/modes/tiles/tile_progress.h"
#include "tilegen/solver.h"

namespace lumbreck::tiles {
namespace {

constexpr int kLevelCount = kPackCount * kLevelsInPack;
// The tutorials show this many slides, each of another tile.
constexpr int kTutorialSlides[] = {1, 2, 4};
constexpr int kTutorialCount = std::size(kTutorialSlides);
constexpr int kMostSlides = 22;
constexpr std::size_t kMostPositions = 150'000;

/// What a level should be like.
struct Recipe {
  int slides;
  int trackTiles;
  int fixedTrackTiles;
  int fixedBlocks;
  /// Track that is not part of the route.
  int decoys;
};

Recipe recipeFor(int index, Random& random) {
  if (index < kTutorialCount) return {kTutorialSlides[index], 4 + index, 0, 0, 0};
  constexpr int kFewestSlides = kTutorialSlides[kTutorialCount - 1];
  const int pack = index / kLevelsInPack;
  // Multiplying by 19 before dividing spreads the slide counts evenly from 4 upwards, and the
  // quotient stays below 19, so no level asks for more than 22. The upper bound of rangeInt is
  // exclusive: the first pack gets 4 to 6 track tiles.
  return {.slides = kFewestSlides +
                    (index - kTutorialCount) * (kMostSlides - kFewestSlides + 1) / (kLevelCount - kTutorialCount),
          .trackTiles = random.rangeInt(4 + pack / 2, 7 + pack),
          .fixedTrackTiles = index < 10 ? 0 : random.rangeInt(0, 3),
          .fixedBlocks = index < 20 ? 0 : random.rangeInt(0, 2),
          .decoys = index < 30 ? 0 : random.rangeInt(0, pack + 2)};
}

// Ordering the sides makes equal track compare equal whichever way it was laid, which lets the
// solver treat such tiles as alike.
Piece trackBetween(Side a, Side b) { return {Piece::Kind::Track, std::min(a, b), std::max(a, b)}; }

// Lays a wandering route on a board of solid tiles and returns its track cells; none when it runs into itself.
std::vector<int> layRoute(Layout& layout, int trackTiles, Random& random) {
  int cell = random.rangeInt(0, kCellCount);
  // The train cannot be turned to face up at the start.
  Side heading = kSides[random.rangeInt(1, 4)];
  layout.cells[cell] = {.kind = Piece::Kind::Start, .first = heading, .isFixed = true};
  std::vector<int> track;
  while (true) {
    const std::optional<int> next = neighbourOf(cell, heading);
    // Only untouched cells are still solid, so this stops at the route's own cells as well as at
    // the edge. The half-laid layout is left for the caller to discard.
    if (!next || layout.cells[*next].kind != Piece::Kind::Solid) return {};
    cell = *next;
    const Side entry = opposite(heading);
    if (std::ssize(track) == trackTiles) {
      layout.cells[cell] = {.kind = Piece::Kind::Goal, .first = entry, .isFixed = true};
      return track;
    }
    // Leaves by any side but the entry, as an offset of 1 to 3 cannot wrap back to it: entry 3
    // with a draw of 2 gives 5 % 4 = 1.
    heading = kSides[(static_cast<int>(entry) + random.rangeInt(1, 4)) % 4];
    layout.cells[track.emplace_back(cell)] = trackBetween(entry, heading);
  }
}

Layout solvedLayout(const Recipe& recipe, Random& random) {
  Layout layout;
  // An empty track stands for a failed try, so trackTiles must be at least 1 or the loop would
  // never end.
  std::vector<int> track;
  while (track.empty()) track = layRoute(layout = {}, recipe.trackTiles, random);
  random.shuffle(track);
  for (int star = 0; star < kStarsOnBoard; ++star) layout.cells[track[star]].hasStar = true;
  // Shuffled again so that the fixed tiles are picked independently of the starred ones; a tile
  // can be both.
  random.shuffle(track);
  for (int fixed = 0; fixed < recipe.fixedTrackTiles; ++fixed) layout.cells[track[fixed]].isFixed = true;

  std::vector<Piece> spare{{Piece::Kind::Gap}};
  spare.insert(spare.end(), recipe.fixedBlocks, {.isFixed = true});
  for (int decoy = 0; decoy < recipe.decoys; ++decoy) {
    const int side = random.rangeInt(0, 4);
    spare.push_back(trackBetween(kSides[side], kSides[(side + random.rangeInt(1, 4)) % 4]));
  }
  // The size must match the cells left beside start, goal and route, since each of them pops one
  // piece below. Growing adds default solid tiles and shrinking cuts decoys off the end first. The
  // gap survives at the front, so this has to precede the shuffle.
  spare.resize(kCellCount - 2 - track.size());
  random.shuffle(spare);
  for (Piece& piece : layout.cells) {
    if (piece != Piece{}) continue;
    piece = spare.back();
    spare.pop_back();
  }
  return layout;
}

// Returns false when the gap gets into a dead end.
bool scramble(Layout& layout, int slides, Random& random) {
  std::optional<Side> last;
  for (int slide = 0; slide < slides; ++slide) {
    std::array directions = kSides;
    random.shuffle(directions);
    // The predicate itself slides the layout, and the search stops at the first success, so a
    // round makes one slide at most. The test against undoing the last slide comes first, or a
    // refused direction would already have moved a tile.
    const auto taken =
        std::ranges::find_if(directions, [&](Side way) { return opposite(way) != last && layout.slide(way); });
    if (taken == directions.end()) return false;
    last = *taken;
  }
  return true;
}

// A tile that moves lands in the cell the gap just left, so moving it again would bring the gap
// back there. Gap cells 5, 6, 10 pass; 5, 6, 5 fail.
bool movesNoTileTwice(const Level& level) {
  Layout layout = level.layout;
  std::set<int> visited{layout.find(Piece::Kind::Gap)};
  return std::ranges::all_of(level.solution, [&](Side direction) {
    return layout.slide(direction) && visited.insert(layout.find(Piece::Kind::Gap)).second;
  });
}

Level generate(int index) {
  // Seeding by index makes a level independent of the other levels and of thread timing. Retries
  // draw on from the same generator, so each attempt differs.
  Random random(index);
  while (true) {
    const Recipe recipe = recipeFor(index, random);
    Layout layout = solvedLayout(recipe, random);
    if (!scramble(layout, recipe.slides, random)) continue;
    const std::optional<std::vector<Side>> solution = shortestSolution(layout, kMostPositions);
    // A scramble may have a shorter way out than the slides it took, so only an exact match is
    // kept.
    if (!solution || std::ssize(*solution) != recipe.slides) continue;
    Level level{layout, *solution};
    if (index >= kTutorialCount || movesNoTileTwice(level)) return level;
  }
}

std::string lineOf(const Level& level) {
  std::string board;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const bool opensRow = cell % kBoardSide == 0;
    board += fmt::format("{}{:3}", opensRow ? (cell == 0 ? "" : "\", \"") : " ", tokenOf(level.layout.cells[cell]));
  }
  std::string solution;
  for (const Side direction : level.solution) solution += kSideLetters[static_cast<int>(direction)];
  return fmt::format(R"(  {{"board": ["{}"], "solution": "{}"}})", board, solution);
}

bool writePacks() {
  std::vector<Level> levels(kLevelCount);
  // The vector has its full size beforehand and each job writes only its own element, so no lock
  // is needed.
  Jobs::parallelFor(kLevelCount, [&](int index) { levels[index] = generate(index); });
  for (int pack = 0; pack < kPackCount; ++pack) {
    std::string text = "{\"levels\": [\n";
    for (int level = 0; level < kLevelsInPack; ++level) {
      text += lineOf(levels[pack * kLevelsInPack + level]) + (level + 1 < kLevelsInPack ? ",\n" : "\n]}\n");
    }
    if (!writeFile(packFile(pack + 1), text)) return false;
  }
  return true;
}

}  // namespace
}  // namespace lumbreck::tiles

int main() { return lumbreck::tiles::writePacks() ? 0 : 1; }
