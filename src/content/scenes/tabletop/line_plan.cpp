/*
 * Turns the corners of a level file into waypoints, two for each bend, and those into spline knots
 * or a sampled course. A waypoint holds a place and the direction of travel there, and everything
 * else is derived from these pairs. Copies that are moved sideways, turned round or lengthened
 * change the waypoints and leave the bends to be worked out again by knots().
 */
#include "content/scenes/tabletop/line_plan.h"

#include <algorithm>

#include "content/scenery/scenery_plan.h"

namespace lumbreck::tabletop {
namespace {

// Waypoints closer than this, in metres, count as one. It is also how far a point may lie from a
// knot or a straight in splitAt().
constexpr float kSamePlace = 0.2f;
constexpr float kCourseStep = 1.5f;

}  // namespace

float LinePlan::bendReach(float radius, float degrees) { return radius * std::tan(toRadians(degrees / 2)); }

// Needs at least two corners; with fewer, at() throws.
LinePlan::LinePlan(const std::vector<Vec2>& corners, float radius) {
  const auto corner = [&](std::size_t index) { return atHeight(corners.at(index), kGroundBelowRail); };
  const std::size_t last = corners.size() - 1;
  add(corner(0), directionOf(corner(1) - corner(0)));
  for (std::size_t index = 1; index < last; ++index) {
    const Vec3 in = corner(index) - corner(index - 1);
    const Vec3 out = corner(index + 1) - corner(index);
    // A leg between two bends is shared by them.
    const float room = std::min(length(in) / (index == 1 ? 1 : 2), length(out) / (index + 1 == last ? 1 : 2));
    // Where room is short the bend gets tighter instead of overlapping the next. With legs of 30,
    // 40 and 30 the first corner has min(30, 40 / 2) = 20, so a right-angled bend of radius 25
    // shrinks to 20.
    const float reach = std::min(bendReach(radius, angleBetween(in, out)), room);
    add(corner(index) - directionOf(in) * reach, directionOf(in));
    add(corner(index) + directionOf(out) * reach, directionOf(out));
  }
  add(corner(last), directionOf(corner(last) - corner(last - 1)));
}

void LinePlan::add(Vec3 position, Vec3 direction) {
  // When two bends use up the leg between them, the end of one and the start of the next fall
  // together. A second knot there would make a segment of no length.
  if (waypoints_.empty() || distance(waypoints_.back().position, position) > kSamePlace) {
    waypoints_.push_back({position, direction});
  }
}

Pose LinePlan::start() const { return {waypoints_.front().position, lookRotation(waypoints_.front().direction)}; }
Pose LinePlan::end() const { return {waypoints_.back().position, lookRotation(waypoints_.back().direction)}; }

LinePlan LinePlan::beside(float lateral) const {
  LinePlan moved = *this;
  // The directions stay, so a bend keeps its centre and changes its radius: 3 to the right of a
  // right-hand bend of radius 20 gives one of 17.
  for (Waypoint& point : moved.waypoints_) point.position += cross(kUp, point.direction) * lateral;
  return moved;
}

LinePlan LinePlan::reversed() const {
  LinePlan turned = *this;
  std::ranges::reverse(turned.waypoints_);
  // The order and the directions have to turn together, or the curve would leave each knot
  // backward.
  for (Waypoint& point : turned.waypoints_) point.direction = -point.direction;
  return turned;
}

// Moves just the two end waypoints, so a negative length has to stay shorter than the straight at
// that end.
LinePlan LinePlan::extended(float before, float after) const {
  LinePlan longer = *this;
  longer.waypoints_.front().position -= waypoints_.front().direction * before;
  longer.waypoints_.back().position += waypoints_.back().direction * after;
  return longer;
}

bool LinePlan::splitAt(Vec3 point) {
  const auto isThere = [&](const Waypoint& knot) { return distance(knot.position, point) < kSamePlace; };
  if (std::ranges::any_of(waypoints_, isThere)) return true;
  for (auto next = waypoints_.begin() + 1; next != waypoints_.end(); ++next) {
    const Waypoint from = *(next - 1);
    const float along = dot(point - from.position, from.direction);
    // Both ends of a straight point the same way to within a degree. The second test drops the
    // point onto that line and asks how far off it was.
    const bool isOnStraight = angleBetween(from.direction, next->direction) < 1 &&
                              distance(from.position + from.direction * along, point) < kSamePlace;
    if (!isOnStraight || along < 0 || along > distance(from.position, next->position)) continue;
    // The insertion invalidates the iterator, so the search ends here.
    waypoints_.insert(next, {point, from.direction});
    return true;
  }
  return false;
}

std::vector<Knot> LinePlan::knots(float scale) const {
  // The handle that makes a Bézier segment all but an arc.
  const auto handle = [&](const Waypoint& from, const Waypoint& to) {
    // On a straight this is a third of the distance. For a right-angled bend of radius 20 the ends
    // are 28.3 apart, which gives 28.3 / (3 × 0.854) = 11.05.
    return scale * distance(from.position, to.position) /
           (3 * square(cosDegrees(angleBetween(from.direction, to.direction) / 4)));
  };
  std::vector<Knot> knots;
  for (std::size_t index = 0; index < waypoints_.size(); ++index) {
    const Waypoint& point = waypoints_[index];
    const float before = index > 0 ? handle(waypoints_[index - 1], point) : 0;
    const float after = index + 1 < waypoints_.size() ? handle(point, waypoints_[index + 1]) : 0;
    // Places and handles are scaled alike, which keeps the shape. The outer handles of the two end
    // knots are zero.
    knots.push_back({point.position * scale, -point.direction * before, point.direction * after});
  }
  return knots;
}

Course LinePlan::course() const {
  const Curve curve(knots());
  std::vector<Vec3> points;
  for (const float along : stepsAlong(0, curve.length(), kCourseStep)) points.push_back(curve.poseAt(along).position);
  return Course(points);
}

}  // namespace lumbreck::tabletop
