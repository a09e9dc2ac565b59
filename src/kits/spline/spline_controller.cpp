/*
 * Carries an object along a spline by a distance, which is the controller's real state and from
 * which the parameter and the pose are derived. The engine's callbacks each name their pass to
 * `runIn`, and the pass that matches `updateMethod` first advances the distance and then places
 * the object. An advance goes from control point to control point, raising the event and trying
 * the connection at each one it reaches, so the spline and the direction may change before the
 * step is used up.
 */
#include "kits/spline/spline_controller.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

/// Ends a step that would otherwise circle for ever on a loop of no length.
constexpr int kMostLegsAStep = 256;

}  // namespace

SplineController::SplineController(Ref<Spline> spline, float distance, float speed)
    : spline_(spline), distance_(distance), speed_(std::abs(speed)) {}

void SplineController::setSpline(Ref<Spline> spline) {
  spline_ = spline;
  refreshUnlessManual();
}

// The stored value is held to the spline on reading, not on setting. A distance set before the
// spline has a segment is therefore kept as it was given.
float SplineController::distance() const { return static_cast<float>(heldToSpline(distance_)); }

void SplineController::setDistance(float distance) {
  distance_ = distance;
  refreshUnlessManual();
}

float SplineController::parameter() const { return spline_ ? spline_->parameterAt(distance()) : 0; }

void SplineController::setParameter(float parameter) {
  if (spline_) setDistance(spline_->distanceAt(parameter));
}

bool SplineController::isReady() const { return spline_ && spline_->isInitialized(); }

// The floor makes wrapping work on both sides: on a closed spline of 10 metres, 23 becomes 3 and
// −2 becomes 8. A distance of exactly the length is not wrapped to 0, and `leaveEnd` makes that
// jump instead.
double SplineController::heldToSpline(double distance) const {
  if (!isReady()) return distance;
  const double length = spline_->length();
  if (distance >= 0 && distance <= length) return distance;
  if (spline_->isClosed() && length > 0) return distance - length * std::floor(distance / length);
  return std::clamp(distance, 0.0, length);
}

void SplineController::advance(float seconds) {
  if (!playing_) return;
  double remaining = static_cast<double>(speed_) * seconds;
  for (int leg = 0; leg < kMostLegsAStep && remaining > 0 && isReady(); ++leg) {
    distance_ = heldToSpline(distance_);
    const std::optional<Stop> stop = nextStop();
    if (!stop) {
      if (leaveEnd()) continue;
      return;
    }
    // A gap equal to what remains still reaches the point. With 1 metre to go at 3.5 and a stop at
    // 4, half a metre is used up here and the other half is left for the next leg.
    const double gap = std::abs(stop->distance - distance_);
    if (gap > remaining) {
      distance_ += signOf(direction) * remaining;
      return;
    }
    remaining -= gap;
    // Set before the event, so that a handler asking for the distance gets that of the point.
    // Copying the stop's own value also lets `nextStop` pass over this point by plain comparison.
    distance_ = stop->distance;
    controlPointReached({stop->point, this});
    if (stop->point) takeConnection(*stop->point);
  }
}

// The comparisons are strict, so the point the controller stands on is not returned again. This
// relies on knot distances rising with the index: with knots at 0, 4 and 10 and the controller at
// 4, the next stop is 10 forward and 0 backward.
std::optional<SplineController::Stop> SplineController::nextStop() const {
  const std::vector<Ref<ControlPoint>>& points = spline_->points();
  const Curve& curve = spline_->curve();
  const int count = static_cast<int>(points.size());
  if (direction == Direction::Backward) {
    for (int index = count - 1; index >= 0; --index) {
      if (curve.knotDistance(index) < distance_) return Stop{points[index], curve.knotDistance(index)};
    }
    return std::nullopt;
  }
  for (int index = 0; index < count; ++index) {
    if (curve.knotDistance(index) > distance_) return Stop{points[index], curve.knotDistance(index)};
  }
  // The leg that closes a loop ends at the first point, which then counts as lying at the full
  // length rather than at 0.
  if (spline_->isClosed() && distance_ < curve.length()) return Stop{points.front(), curve.length()};
  return std::nullopt;
}

// The end's connection is tried again here, since it may have been made while the controller stood there.
bool SplineController::leaveEnd() {
  const bool forward = direction == Direction::Forward;
  const Ref<ControlPoint> end = forward ? spline_->points().back() : spline_->points().front();
  if (!spline_->isClosed()) {
    if (end && takeConnection(*end)) return true;
    if (endBehavior == EndBehavior::Stop) return false;
  }
  // The jump to the other end uses up none of the step, and raises no event, because `nextStop`
  // looks strictly beyond the new distance.
  distance_ = forward ? 0 : spline_->length();
  return true;
}

// False means that nothing has changed and the controller is still on its spline. The selector is
// asked even when there is a single exit, and may decline it; without one, chance decides between
// several.
bool SplineController::takeConnection(const ControlPoint& point) {
  if (!point.connection()) return false;
  if (!connectionSelector && connectionBehavior == ConnectionBehavior::StayOnSpline) return false;
  const std::vector<SplineConnection::Exit> exits = point.connection()->exits(point, direction);
  if (exits.empty()) return false;

  std::optional<SplineConnection::Exit> exit = exits.front();
  if (connectionSelector) {
    exit = connectionSelector(exits);
  } else if (exits.size() > 1) {
    exit = Random::shared().pick(exits);
  }
  if (!exit) return false;
  // These three belong together: the distance is measured on the new spline, and the exit may lead
  // along it the other way.
  spline_ = exit->point->spline();
  distance_ = exit->point->distance();
  direction = exit->direction;
  return true;
}

void SplineController::refresh() {
  if (!isReady()) return;
  const float along = parameter();
  // The sampled position is looked up by distance and comes in the spline object's space, whereas
  // `position` takes the parameter and answers in the world.
  const Vec3 position =
      useCache ? spline_->object().toWorld(spline_->curve().sampledPositionAt(distance())) : spline_->position(along);
  if (turnsObject) {
    object().setPose({position, lookRotation(spline_->tangent(along) * signOf(direction), spline_->up(along))});
  } else {
    object().setPosition(position);
  }
}

void SplineController::refreshUnlessManual() {
  if (updateMethod != UpdateMethod::None && isRunning()) refresh();
}

void SplineController::runIn(UpdateMethod pass) {
  if (pass != updateMethod || !playing_) return;
  advance(Time::delta());
  refresh();
}

void SplineController::onStart() { refreshUnlessManual(); }
void SplineController::onStep() { runIn(UpdateMethod::Step); }
void SplineController::onFrame() { runIn(UpdateMethod::Frame); }
void SplineController::onAfterFrame() { runIn(UpdateMethod::AfterFrame); }

}  // namespace lumbreck
