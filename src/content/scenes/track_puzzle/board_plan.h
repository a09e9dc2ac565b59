// The board of a track-puzzle or conductor level, as read from the map in its file. Trains run along x; the map's
// first row lies at the greatest z, and the rail tops at y = 0.
#pragma once

#include <vector>

#include "content/scenery/scenery_plan.h"
#include "kits/spline/curve.h"

namespace lumbreck {
class Json;
}

namespace lumbreck::track_puzzle {

inline constexpr float kCellLength = 20;

enum class Daylight { Day, Morning, Evening, Night };

/// What stands on a cell of track, by its letter on the map.
enum class Mark : char {
  Start = 'S',
  Goal = 'G',
  Lesson = '?',
  Coins = 'o',
  Crates = 'c',
  Wagon = 'W',
  Rocks = 'R',
  Logs = 'L',
  Barrier = 'B',
  Sheep = 'H'
};

struct BoardPlan {
  struct Track {
    /// Toward increasing x.
    std::vector<Knot> knots;

    float fromX() const { return knots.front().position.x; }
    float toX() const { return knots.back().position.x; }
    std::vector<Vec3> centreLine() const;
    /// Held to its ends.
    Vec3 pointAt(float x) const;
  };
  struct Placed {
    Mark mark;
    int track = 0;
    Vec3 position;
  };

  /// Reads "landscape", "seed", "light", "map" and "ground". Tracks that touch a side of the map run on by `runOn`.
  static BoardPlan read(const Json& level, float rowSpacing, float runOn);

  /// Of the middle of a cell; both may be fractions, or lie off the map.
  Vec3 place(float column, float row) const;
  float length() const { return static_cast<float>(columns) * kCellLength; }
  std::vector<Placed> all(Mark mark) const;

  Landscape landscape = Landscape::Farmland;
  std::uint32_t seed = 1;
  Daylight light = Daylight::Day;
  int columns = 0;
  int rows = 0;
  float rowSpacing = 0;
  /// In the order in which they begin: by column, then by row.
  std::vector<Track> tracks;
  std::vector<Placed> marks;
  /// The x of each river, and of each line that crosses the board.
  std::vector<float> rivers;
  std::vector<float> crossings;
};

bool blocksTheLine(Mark mark);

}  // namespace lumbreck::track_puzzle
