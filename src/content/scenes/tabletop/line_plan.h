// A track or a lane as a level file draws it: straight from corner to corner, with the corners rounded.
#pragma once

#include <optional>
#include <vector>

#include "content/scenery/site/course.h"
#include "kits/spline/curve.h"

namespace lumbreck::tabletop {

/// In metres on the board, at rail-top height.
class LinePlan {
 public:
  /// Bends have that radius where the legs leave room for it.
  LinePlan(const std::vector<Vec2>& corners, float radius);

  /// The run before a corner of that many degrees in which the bend begins.
  static float bendReach(float radius, float degrees);

  Pose start() const;
  Pose end() const;
  /// Moved sideways, to its right.
  LinePlan beside(float lateral) const;
  LinePlan reversed() const;
  /// Straight on beyond its ends; a negative length cuts it back.
  LinePlan extended(float before, float after) const;
  /// Makes sure of a knot there. False unless the point lies on a knot or on a straight.
  bool splitAt(Vec3 point);

  /// For a spline in a world that is `scale` times the board.
  std::vector<Knot> knots(float scale = 1) const;
  Course course() const;

 private:
  struct Waypoint {
    Vec3 position;
    Vec3 direction;
  };

  void add(Vec3 position, Vec3 direction);

  std::vector<Waypoint> waypoints_;
};

}  // namespace lumbreck::tabletop
