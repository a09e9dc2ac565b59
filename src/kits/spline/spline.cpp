/*
 * Gathers the control points among an object's children, turns them into knots and keeps the
 * measured curve until something changes. Setters mark it stale, and the next query measures
 * again. Children that were moved directly are noticed by refresh, which runs each frame; until
 * then a query can answer from the last measurement. The curve is in the object's space, and the
 * queries convert to and from the world.
 */
#include "kits/spline/spline.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// Handles of this share of a straight segment make the parameter run evenly along it.
constexpr float kEvenHandleShare = 1 / 3.f;

/// Turns `point` along the knot and gives it the knot's handles. The knot is in the spline's space.
void shapeLike(ControlPoint& point, const Knot& knot) {
  // The point faces from its in handle to its out handle. Handles are stored in the point's own
  // space, so they are turned back by the rotation that knotOf applies later.
  const Quat rotation = lookRotation(knot.handleOut - knot.handleIn, knot.up);
  point.object().setLocalRotation(rotation);
  point.setHandles(inverted(rotation) * knot.handleIn, inverted(rotation) * knot.handleOut);
}

/// The knot that divides a segment at `t` without changing its shape, once its ends' handles shrink to `t` and 1 − `t`.
Knot splitKnot(const Knot& from, const Knot& to, float t) {
  // Repeated interpolation between the four control points. From 0 to 12 with handles 4 and −4, t
  // = 0.25 gives 4, 8 and a middle of 5, then 2 and 6, and the knot at 3 with handles −1 and 3.
  const Vec3 second = from.position + from.handleOut;
  const Vec3 third = to.position + to.handleIn;
  const Vec3 middle = lerp(second, third, t);
  const Vec3 before = lerp(lerp(from.position, second, t), middle, t);
  const Vec3 after = lerp(middle, lerp(third, to.position, t), t);
  const Vec3 position = lerp(before, after, t);
  return {position, before - position, after - position, lerp(from.up, to.up, t)};
}

}  // namespace

Spline& Spline::through(SceneObject& object, std::span<const Vec3> localPositions, bool closed) {
  auto& spline = object.add<Spline>();
  spline.setClosed(closed);
  for (const Vec3& position : localPositions) spline.addPoint(position);
  return spline;
}

Spline& Spline::ofKnots(SceneObject& object, std::span<const Knot> knots, bool closed) {
  auto& spline = object.add<Spline>();
  spline.setClosed(closed);
  for (const Knot& knot : knots) shapeLike(spline.addPoint(knot.position), knot);
  return spline;
}

ControlPoint& Spline::addPoint(Vec3 localPosition) {
  markDirty();
  return object().addChild("ControlPoint", localPosition).add<ControlPoint>();
}

ControlPoint& Spline::insertPointBefore(ControlPoint& next, Vec3 worldPosition) {
  // Indices and curve must match the children as they are now, before a segment number is taken
  // from them.
  refresh();
  const int segment = next.index_ - 1;
  const Vec3 position = object().toLocal(worldPosition);
  const Curve before = curve_;
  const Ref<ControlPoint> previous = segment >= 0 ? points_[segment] : nullptr;

  ControlPoint& inserted = addPoint(position);
  inserted.object().setSiblingIndex(next.object().siblingIndex());
  // Ahead of the first point there is no segment to split, so the new point keeps its automatic
  // handles.
  if (!previous) return inserted;

  // Times the segment count, a parameter reads as segment plus t: 0.4 of 4 segments is 1.6, so t
  // is 0.6 in segment 1. A nearest place outside this segment is held to its ends.
  const float along = before.nearestParameter(position) * static_cast<float>(before.segmentCount());
  const float t = clamp01(along - static_cast<float>(segment));
  const Knot& from = before.knots()[segment];
  const Knot& to = before.knots()[segment + 1];
  // Only rotation and handles come from the split; the point stays where the caller put it. All
  // three points have fixed handles from here on.
  shapeLike(inserted, splitKnot(from, to, t));
  shapeLike(*previous, {from.position, from.handleIn, from.handleOut * t, from.up});
  shapeLike(next, {to.position, to.handleIn * (1 - t), to.handleOut, to.up});
  return inserted;
}

const std::vector<Ref<ControlPoint>>& Spline::points() const {
  if (stale_) measure();
  return points_;
}

float Spline::distanceOf(const ControlPoint& point) const {
  // Comes first, because measuring renumbers the points.
  const Curve& measured = curve();
  return point.index_ < std::ssize(points_) ? measured.knotDistance(point.index_) : 0;
}

bool Spline::endsAt(const ControlPoint& point, Direction direction) const {
  // A closed spline has no end; an open one without points counts as ending here.
  if (closed_ || points().empty()) return !closed_;
  return (direction == Direction::Forward ? points_.back() : points_.front()).get() == &point;
}

void Spline::setClosed(bool closed) { stale_ |= std::exchange(closed_, closed) != closed; }

void Spline::setInterpolation(Interpolation interpolation) {
  stale_ |= std::exchange(interpolation_, interpolation) != interpolation;
}

void Spline::setSampleDensity(int density) { stale_ |= std::exchange(sampleDensity_, density) != density; }

bool Spline::isDirty() const {
  if (stale_ || measuredChildCount_ != object().childCount()) return true;
  // Local poses are compared, so moving the whole spline does not call for a new measurement.
  return std::ranges::any_of(points_, [](const Ref<ControlPoint>& point) {
    return !point || point->object().localPosition() != point->measuredPose_.position ||
           point->object().localRotation() != point->measuredPose_.rotation;
  });
}

void Spline::refresh() {
  if (isDirty()) measure();
}

void Spline::onFrame() { refresh(); }

std::uint32_t Spline::version() const {
  if (stale_) measure();
  return version_;
}

const Curve& Spline::curve() const {
  if (stale_) measure();
  return curve_;
}

void Spline::measure() const {
  points_.clear();
  for (const SceneObject* child : object().children()) {
    const Ref<ControlPoint> point = child->get<ControlPoint>();
    if (!point) continue;
    point->index_ = static_cast<int>(points_.size());
    point->measuredPose_ = {child->localPosition(), child->localRotation()};
    points_.push_back(point);
  }

  std::vector<Knot> knots;
  knots.reserve(points_.size());
  // A second pass, since automatic handles need the measured poses of both neighbours.
  for (int index = 0; index < std::ssize(points_); ++index) knots.push_back(knotOf(index));
  curve_ = Curve(std::move(knots), closed_, static_cast<float>(sampleDensity_) / kDefaultSampleDensity);
  measuredChildCount_ = object().childCount();
  stale_ = false;
  ++version_;
}

Knot Spline::knotOf(int index) const {
  const ControlPoint& point = *points_[index];
  const auto [position, rotation] = point.measuredPose_;
  const Vec3 up = rotation * kUp;
  if (interpolation_ == Interpolation::Bezier && !point.autoHandles_) {
    return {position, rotation * point.handleIn_, rotation * point.handleOut_, up};
  }

  const int count = static_cast<int>(points_.size());
  const auto positionOf = [&](int neighbour) {
    // Of 5 points on a closed spline, −1 wraps to 4 and 5 to 0. On an open one an end point is its
    // own neighbour, which leaves a zero offset on that side.
    return points_[closed_ ? (neighbour + count) % count : std::clamp(neighbour, 0, count - 1)]->measuredPose_.position;
  };
  const Vec3 toPrevious = positionOf(index - 1) - position;
  const Vec3 toNext = positionOf(index + 1) - position;
  if (interpolation_ == Interpolation::Linear) {
    return {position, toPrevious * kEvenHandleShare, toNext * kEvenHandleShare, up};
  }
  // Directions are subtracted at unit length, so a near neighbour turns the handles as much as a
  // far one. With a share of 0.39 and neighbours 10 and 20 m away, the handles are 3.9 and 7.8 m
  // long.
  const Vec3 reach = directionOf(directionOf(toNext) - directionOf(toPrevious)) * point.autoHandleDistance_;
  return {position, -reach * glm::length(toPrevious), reach * glm::length(toNext), up};
}

Vec3 Spline::position(float parameter) const { return object().toWorld(curve().position(parameter)); }

// Turned but not scaled, so it keeps its unit length.
Vec3 Spline::tangent(float parameter) const { return object().rotation() * curve().tangent(parameter); }

Vec3 Spline::up(float parameter) const { return object().rotation() * curve().up(parameter); }

Pose Spline::poseAt(float distance) const {
  const Pose local = curve().poseAt(distance);
  return {object().toWorld(local.position), object().rotation() * local.rotation};
}

float Spline::nearestParameter(Vec3 worldPoint) const { return curve().nearestParameter(object().toLocal(worldPoint)); }

}  // namespace lumbreck
