/*
 * Computes the tile board as plain values: turns tokens into pieces and back, slides tiles into
 * the gap and follows the track from start to goal. The gap is looked up afresh for a slide, so a
 * layout holds no state besides its cells. mover and slide need a layout with a gap, and route
 * needs one with a start.
 */
#include "game/modes/tiles/tile_layout.h"

#include <algorithm>
#include <cctype>

namespace lumbreck::tiles {
namespace {

std::optional<Side> sideOf(char letter) {
  const std::size_t index = kSideLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  // kSideLetters and kSides must keep the order of the Side values, since one index serves all
  // three.
  return index == std::string_view::npos ? std::nullopt : std::optional(kSides[index]);
}

char letterOf(Side side, bool lowerCase = false) {
  const char letter = kSideLetters[static_cast<int>(side)];
  return lowerCase ? static_cast<char>(std::tolower(letter)) : letter;
}

}  // namespace

std::optional<int> neighbourOf(int cell, Side side) {
  const int column = cell % kBoardSide + (side == Side::East) - (side == Side::West);
  const int row = cell / kBoardSide + (side == Side::South) - (side == Side::North);
  // Without the column check, cell 3 going east would become cell 4, the first of the next row.
  if (column < 0 || column >= kBoardSide || row < 0 || row >= kBoardSide) return std::nullopt;
  return row * kBoardSide + column;
}

bool Piece::opensTo(Side side) const {
  if (kind == Kind::Gap || kind == Kind::Solid) return false;
  return side == first || (kind == Kind::Track && side == second);
}

std::optional<Piece> parsePiece(std::string_view token) {
  if (token == "__") return Piece{Piece::Kind::Gap};
  if (token == ".." || token == "##") return Piece{.isFixed = token == "##"};
  const bool hasStar = token.ends_with('*');
  if (token.size() != (hasStar ? 3 : 2)) return std::nullopt;
  const std::optional<Side> first = sideOf(token[0]);
  const std::optional<Side> second = sideOf(token[1]);
  // An unknown first letter passes here, because it may still mark a start or goal; track from a
  // side back to itself is refused.
  if (!second || first == second) return std::nullopt;
  if (first) return Piece{Piece::Kind::Track, *first, *second, token[0] != letterOf(*first), hasStar};
  if (hasStar || (token[0] != '@' && token[0] != '$')) return std::nullopt;
  return Piece{.kind = token[0] == '@' ? Piece::Kind::Start : Piece::Kind::Goal, .first = *second, .isFixed = true};
}

std::string tokenOf(const Piece& piece) {
  switch (piece.kind) {
    case Piece::Kind::Gap: return "__";
    case Piece::Kind::Solid: return piece.isFixed ? "##" : "..";
    case Piece::Kind::Start: return {'@', letterOf(piece.first)};
    case Piece::Kind::Goal: return {'$', letterOf(piece.first)};
    case Piece::Kind::Track: break;
  }
  const std::string sides{letterOf(piece.first, piece.isFixed), letterOf(piece.second, piece.isFixed)};
  return piece.hasStar ? sides + '*' : sides;
}

int Layout::find(Piece::Kind kind) const {
  const auto found = std::ranges::find(cells, kind, &Piece::kind);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

std::optional<int> Layout::mover(Side direction) const {
  // The mover lies behind the gap as seen along the slide: with the gap in cell 5, a slide east
  // moves the tile of cell 4.
  const std::optional<int> cell = neighbourOf(find(Piece::Kind::Gap), opposite(direction));
  return cell && !cells[*cell].isFixed ? cell : std::nullopt;
}

bool Layout::slide(Side direction) {
  const std::optional<int> cell = mover(direction);
  if (cell) std::swap(cells[*cell], cells[find(Piece::Kind::Gap)]);
  return cell.has_value();
}

std::vector<int> Layout::route() const {
  std::vector<int> route;
  int cell = find(Piece::Kind::Start);
  Side leaving = cells[cell].first;
  // Track from parsePiece has two different sides and is left by the one it was not entered by, so
  // a walk from the single-ended start cannot run in a circle.
  while (cells[cell].kind != Piece::Kind::Goal) {
    const std::optional<int> next = neighbourOf(cell, leaving);
    if (!next || !cells[*next].opensTo(opposite(leaving))) return {};
    cell = route.emplace_back(*next);
    // Going south into "NE" enters by its first side, north, so the way goes on east.
    leaving = cells[cell].first == opposite(leaving) ? cells[cell].second : cells[cell].first;
  }
  return route;
}

int Layout::starsOn(const std::vector<int>& route) const {
  return static_cast<int>(std::ranges::count_if(route, [this](int cell) { return cells[cell].hasStar; }));
}

Layout Level::solved() const {
  Layout result = layout;
  // A step that no tile can make leaves the layout as it was.
  for (const Side direction : solution) result.slide(direction);
  return result;
}

}  // namespace lumbreck::tiles
