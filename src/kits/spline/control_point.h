// The points that shape a spline, and the connections and switches that tie splines into a network.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Spline;
class SplineConnection;

/// Along a spline, or against it.
enum class Direction { Forward, Backward };

constexpr float signOf(Direction direction) { return direction == Direction::Forward ? 1.f : -1.f; }
constexpr Direction opposite(Direction direction) {
  return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

/// Sits on a child of the spline's object. Moving or turning that child reshapes the spline.
class ControlPoint : public Component {
 public:
  Ref<Spline> spline() const;
  Vec3 position() const;
  /// Along its spline.
  float distance() const;
  /// The spline's unit tangent here, in the world.
  Vec3 tangent() const;
  /// Empty where no other spline joins.
  Ref<SplineConnection> connection() const { return connection_; }

  /// Automatic handles point from neighbour to neighbour, and reach this share of the way to each.
  bool hasAutoHandles() const { return autoHandles_; }
  float autoHandleDistance() const { return autoHandleDistance_; }
  void setAutoHandleDistance(float share);
  /// Fixes the handles, as offsets in the point's own space.
  void setHandles(Vec3 in, Vec3 out);

 private:
  friend class Spline;
  friend class SplineConnection;

  Ref<SplineConnection> connection_;
  Vec3 handleIn_;
  Vec3 handleOut_;
  float autoHandleDistance_ = 0.39f;
  bool autoHandles_ = true;
  /// What the spline saw when it was last measured.
  int index_ = 0;
  Pose measuredPose_;
};

/// Control points of different splines at one place, where a controller may change from one spline to another.
class SplineConnection : public Component {
 public:
  /// A way on from a connection.
  struct Exit {
    Ref<ControlPoint> point;
    Direction direction = Direction::Forward;
  };

  /// The points leave the connections they were in. The new one sits on the first point's object.
  static SplineConnection& join(std::initializer_list<Ref<ControlPoint>> points);

  const std::vector<Ref<ControlPoint>>& points() const { return points_; }
  /// Gives every point this place and rotation in the world.
  void synchronise(const Pose& pose);
  /// Frees the points at once and destroys the connection.
  void disconnect();
  /// The other splines that something arriving at `from` can go on along without turning back.
  std::vector<Exit> exits(const ControlPoint& from, Direction direction) const;

 private:
  std::vector<Ref<ControlPoint>> points_;
};

/// The switch of a junction, beside the `ControlPoint` at which the branch leaves.
class JunctionSwitch : public Component {
 public:
  /// Trains take the connected spline while this is set.
  bool useJunction = false;
};

}  // namespace lumbreck
