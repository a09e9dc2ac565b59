/*
 * Ties points to the spline on their parent object, and splines to each other through connections.
 * A point asks its spline for distance and tangent, and tells it when handles change. A connection
 * and its points refer to each other, so join and disconnect update both sides together.
 */
#include "kits/spline/control_point.h"

#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck {

Ref<Spline> ControlPoint::spline() const {
  const Ref<SceneObject> parent = object().parent();
  return parent ? parent->get<Spline>() : nullptr;
}

Vec3 ControlPoint::position() const { return object().position(); }

float ControlPoint::distance() const {
  const Ref<Spline> owner = spline();
  return owner ? owner->distanceOf(*this) : 0;
}

Vec3 ControlPoint::tangent() const {
  const Ref<Spline> owner = spline();
  return owner ? owner->tangent(owner->parameterAt(distance())) : object().forward();
}

void ControlPoint::setAutoHandleDistance(float share) {
  if (share == autoHandleDistance_) return;
  autoHandleDistance_ = share;
  // Pose changes are found by comparison, but handles are not compared, so the spline has to be
  // told.
  if (const Ref<Spline> owner = spline()) owner->markDirty();
}

void ControlPoint::setHandles(Vec3 in, Vec3 out) {
  autoHandles_ = false;
  handleIn_ = in;
  handleOut_ = out;
  if (const Ref<Spline> owner = spline()) owner->markDirty();
}

// The list must hold at least one point, since the first one's object carries the connection.
SplineConnection& SplineConnection::join(std::initializer_list<Ref<ControlPoint>> points) {
  auto& connection = (*points.begin())->object().add<SplineConnection>();
  for (const Ref<ControlPoint>& point : points) {
    if (const Ref<SplineConnection> earlier = point->connection_) {
      std::erase(earlier->points_, point);
      // A connection needs two points: taking A out of one that holds A and B frees B as well.
      if (earlier->points_.size() < 2) earlier->disconnect();
    }
    point->connection_ = connection;
    connection.points_.push_back(point);
  }
  return connection;
}

void SplineConnection::synchronise(const Pose& pose) {
  for (const Ref<ControlPoint>& point : points_) {
    if (!point) continue;
    point->object().setPose(pose);
    if (const Ref<Spline> spline = point->spline()) spline->markDirty();
  }
}

void SplineConnection::disconnect() {
  for (const Ref<ControlPoint>& point : points_) {
    if (point) point->connection_ = nullptr;
  }
  points_.clear();
  destroy();
}

std::vector<SplineConnection::Exit> SplineConnection::exits(const ControlPoint& from, Direction direction) const {
  const Vec3 heading = from.tangent() * signOf(direction);
  std::vector<Exit> found;
  for (const Ref<ControlPoint>& point : points_) {
    const Ref<Spline> spline = point ? point->spline() : nullptr;
    if (!spline || spline == from.spline()) continue;
    // If the heading is east and the other spline runs west here, the dot product is negative and
    // the way on is Backward.
    const Direction onward = dot(heading, point->tangent()) >= 0 ? Direction::Forward : Direction::Backward;
    // A spline that stops here in that direction offers no way on.
    if (!spline->endsAt(*point, onward)) found.push_back({point, onward});
  }
  return found;
}

}  // namespace lumbreck
