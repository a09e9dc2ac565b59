// A level of the traffic manager as read from its file (see docs/levels.md), with its crossings worked out.
#pragma once

#include <optional>
#include <vector>

#include "content/scenes/tabletop/board_train.h"
#include "content/scenes/tabletop/line_plan.h"

namespace lumbreck::traffic {

inline constexpr tabletop::BoardSize kBoard{{160, 80}, 4};
inline constexpr float kLaneWidth = 3.8f;

/// Lengths are in metres and speeds in metres a second.
struct LevelPlan {
  struct Road {
    tabletop::LinePlan line;
    bool isOneWay = false;

    float halfWidth() const { return isOneWay ? kLaneWidth / 2 + 0.6f : kLaneWidth + 0.2f; }
  };
  struct Crossing {
    int track = 0;
    /// Along the lane.
    float at = 0;
    Vec3 place;
  };
  /// One gate guards all the tracks that lie too close together for a car to wait between them.
  struct Gate {
    float at = 0;
    std::vector<Crossing> crossings;
  };
  struct Lane {
    tabletop::LinePlan line;
    Course course;
    float speed = 0;
    /// From one car to the next.
    float seconds = 0;
    std::vector<Gate> gates;
  };
  struct Train {
    /// What it does after crossing the board: nothing, come back, or come again from the same side.
    enum class Then { Gone, Back, Again };

    int track = 0;
    bool runsBackward = false;
    tabletop::TrainMake make;
    float speed = 0;
    /// Since the train before it set out.
    float afterSeconds = 0;
    Then then = Then::Gone;
    /// Out of sight between two runs, beyond the time of its warning.
    float restSeconds = 0;
  };

  /// Levels count from 1. Throws a `JsonError` for a bad file.
  static LevelPlan load(int number);
  static LevelPlan read(const Json& level);

  tabletop::Setting setting;
  int cars = 0;
  std::vector<tabletop::LinePlan> tracks;
  std::vector<Road> roads;
  std::vector<Lane> lanes;
  std::vector<Train> trains;
  /// A crossroads with lights, and the three lanes that meet there.
  std::optional<Vec3> lights;
  std::vector<int> lightedLanes;
  bool teaches = false;
};

}  // namespace lumbreck::traffic
