/*
 * Reads levels from a pack's JSON file and rejects one that cannot be played as written. loadLevel
 * picks an entry from the file, which is cached under its path, and hands it to parseLevel. That
 * reads the board with parseLayout and then plays the solution through. Failures throw, so the
 * code after a check can rely on what was checked.
 */
#include "content/scenes/tiles/tile_levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace lumbreck::tiles {
namespace {

Layout parseLayout(const Json& board) {
  std::vector<Piece> pieces;
  for (const Json& row : board.items()) {
    std::istringstream tokens(row.asString());
    const std::size_t before = pieces.size();
    for (std::string token; tokens >> token;) {
      const std::optional<Piece> piece = parsePiece(token);
      if (!piece) row.fail(fmt::format("\"{}\" is no tile", token));
      pieces.push_back(*piece);
    }
    if (pieces.size() - before != kBoardSide) row.fail("must have four tiles");
  }
  if (pieces.size() != kCellCount) board.fail("must have four rows");
  for (const Piece::Kind kind : {Piece::Kind::Gap, Piece::Kind::Start, Piece::Kind::Goal}) {
    if (std::ranges::count(pieces, kind, &Piece::kind) != 1) board.fail("must have one gap, one start and one goal");
  }
  if (std::ranges::count(pieces, true, &Piece::hasStar) != kStarsOnBoard) board.fail("must have three stars");
  Layout layout;
  // The copy checks no bounds; the count of pieces above is what keeps it within `cells`.
  std::ranges::copy(pieces, layout.cells.begin());
  return layout;
}

}  // namespace

std::string packFile(int pack) { return contentPath(fmt::format("levels/tiles/pack{}.json", pack)); }

Level parseLevel(const Json& entry) {
  entry.allowOnly({"board", "solution"});
  Level level{parseLayout(entry["board"])};
  // The solution is played on a copy, so that `level.layout` keeps the opening position.
  Layout played = level.layout;
  for (const char letter : entry["solution"].asString()) {
    const std::size_t side = kSideLetters.find(letter);
    // Checked before each slide, so the track may become complete only with the last one. If five
    // letters are given and the fourth completes the route, the fifth fails the level.
    if (!played.route().empty()) entry["solution"].fail("goes on after the track is complete");
    if (side == std::string_view::npos || !played.slide(kSides[side]))
      entry["solution"].fail("has an impossible slide");
    level.solution.push_back(kSides[side]);
  }
  if (played.starsOn(played.route()) != kStarsOnBoard) entry["solution"].fail("must lead over all three stars");
  return level;
}

Level loadLevel(int pack, int level) {
  const std::string path = packFile(pack);
  const Json levels =
      (*Resources::cached<Json>(path, [&] { return std::make_shared<Json>(Json::load(path)); }))["levels"];
  const std::vector<Json> entries = levels.items();
  if (level > std::ssize(entries)) levels.fail(fmt::format("has no level {}", level));
  // Levels count from 1, so level 1 is entry 0.
  return parseLevel(entries[level - 1]);
}

}  // namespace lumbreck::tiles
