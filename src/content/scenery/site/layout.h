// The plan worked out as lines on the map, before there is any ground: tracks, roads and rivers.
#pragma once

#include <optional>
#include <vector>

#include "content/scenery/palette.h"
#include "content/scenery/site/course.h"

namespace lumbreck {

/// The outermost centre lines of the tracks that run together, measured to the right from one of them.
struct Corridor {
  float left = 0;
  float right = 0;

  float middle() const { return (left + right) / 2; }
  float halfWidth() const { return (right - left) / 2; }
  /// That far outside the outermost track on one side, which is −1 or 1.
  float outside(float side, float margin) const { return side < 0 ? left - margin : right + margin; }
};

/// A bridge or a tunnel, along the middle of the tracks it takes in.
struct Passage {
  Course course;
  /// From the middle to the outermost centre line.
  float halfWidth = 0;

  /// Whether `point` lies between its ends, moved out by `beyondEnds`, and within `margin` of its tracks.
  bool holds(Vec3 point, float margin, float beyondEnds = 0) const;
};

struct Road {
  /// Its heights hold near the line; further out it follows the ground.
  Course course;
  /// Where it meets the middle of the tracks, along itself, and how far they reach to either side.
  float meetsAt = 0;
  float halfSpan = 0;
  bool passesOver = false;
};

struct River {
  /// At the height of the water.
  Course course;
  float halfWidth = 0;
};

/// How far the water lies under a bridge's rails, and a road bridge's deck above the rails under it.
inline constexpr float kRiverBelowRail = 8;
inline constexpr float kOverbridgeHeight = 8.6f;

class Layout {
 public:
  /// Throws when the plan has no track, or names one it does not have.
  explicit Layout(SceneryPlan sceneryPlan);

  const SceneryPlan plan;
  const Palette& palette;
  /// The plan's tracks in its order, then the pieces that run on out of sight.
  std::vector<Course> tracks;
  /// The main line with its run-on pieces.
  Course spine;
  std::vector<Passage> bridges;
  std::vector<Passage> tunnels;
  std::vector<Road> roads;
  std::vector<River> rivers;
  /// In a port.
  std::optional<float> seaLevel;

  Corridor corridorAt(const Course& track, float along) const;
  /// At most `within`.
  float distanceToTrack(Vec3 point, float within) const;
  bool isInTunnel(Vec3 point, float beyondEnds = 0) const;
  bool isOnBridge(Vec3 point, float beyondEnds = 0) const;

 private:
  Passage passageOf(const Stretch& stretch) const;
  std::vector<Vec3> wanderAcross(const Pose& middle, float straight, float reach, float bend) const;
  void addRoad(const RoadPlan& road, bool passesOver);
  void addRiver(const Passage& bridge);
};

}  // namespace lumbreck
