// A board of the tile puzzle as plain values: what lies where, how it slides, and where its track leads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck::tiles {

inline constexpr int kBoardSide = 4;
inline constexpr int kCellCount = kBoardSide * kBoardSide;
inline constexpr int kStarsOnBoard = 3;

/// A side of a cell, and the direction across it.
enum class Side : std::uint8_t { North, East, South, West };

inline constexpr std::array kSides{Side::North, Side::East, Side::South, Side::West};
inline constexpr std::string_view kSideLetters = "NESW";

constexpr Side opposite(Side side) { return kSides[(static_cast<int>(side) + 2) % 4]; }
/// Cells are numbered row by row from the top left. None past the edge of the board.
std::optional<int> neighbourOf(int cell, Side side);

struct Piece {
  enum class Kind : std::uint8_t { Gap, Solid, Track, Start, Goal };

  Kind kind = Kind::Solid;
  /// Where its track leaves it; a start or a goal has only `first`.
  Side first = Side::North;
  Side second = Side::North;
  bool isFixed = false;
  bool hasStar = false;

  bool opensTo(Side side) const;
  bool operator==(const Piece&) const = default;
};

/// As level files write it: "__" is the gap, ".." a solid tile and "##" a fixed one, "@E" a start and "$W" a goal that
/// open to that side, "NE" track between two sides, in lower case when it is fixed; a "*" after it is a star.
std::optional<Piece> parsePiece(std::string_view token);
std::string tokenOf(const Piece& piece);

struct Layout {
  std::array<Piece, kCellCount> cells;

  /// −1 when there is none.
  int find(Piece::Kind kind) const;
  /// The cell whose tile can slide in that direction, into the gap.
  std::optional<int> mover(Side direction) const;
  /// Returns whether a tile could.
  bool slide(Side direction);
  /// The cells after the start up to the goal, or none while the track is broken.
  std::vector<int> route() const;
  int starsOn(const std::vector<int>& route) const;

  bool operator==(const Layout&) const = default;
};

struct Level {
  Layout layout;
  /// The shortest way to a route over all the stars.
  std::vector<Side> solution;

  Layout solved() const;
};

}  // namespace lumbreck::tiles
