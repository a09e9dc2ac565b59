// The files of the track puzzle's and the conductor's levels, read into plain values. See docs/levels.md.
#pragma once

#include <optional>
#include <string>

#include "content/scenes/track_puzzle/board_plan.h"

namespace lumbreck::track_puzzle {

struct TrackLevel {
  /// A computer-driven train.
  struct Traffic {
    Vec3 nose;
    /// Where its run ends.
    Vec3 end;
    /// It sets off when the player's train reaches this x.
    float wakesAt = 0;
    float speed = 0;
    int cars = 0;
    bool crosses = false;
  };
  /// One junction of the stored solution.
  struct Move {
    Vec3 from;
    Vec3 to;
  };

  static std::string nameOf(int number);
  static TrackLevel load(int number);
  static TrackLevel read(const Json& file);

  BoardPlan board;
  /// Shown until the level is started.
  std::string tip;
  std::vector<Traffic> traffic;
  std::vector<Move> solution;
};

struct ConductorLevel {
  struct Train {
    float departs = 0;
    /// The row on which it enters, which is also the index of that track.
    int row = 0;
    bool entersFromRight = false;
    /// Of its destination, from 1.
    int number = 1;
  };
  /// One gesture of the stored solution: a drag to a track, or else a tap.
  struct Move {
    float time = 0;
    int train = 0;
    std::optional<int> toTrack;
  };

  static std::string nameOf(int number);
  static ConductorLevel load(int number);
  static ConductorLevel read(const Json& file);

  BoardPlan board;
  std::string tip;
  /// The number at the left and at the right end of each track.
  std::vector<int> leftNumbers;
  std::vector<int> rightNumbers;
  std::vector<Train> trains;
  /// In the order of their times.
  std::vector<Move> solution;
};

inline constexpr int kMostDestinations = 5;

}  // namespace lumbreck::track_puzzle
