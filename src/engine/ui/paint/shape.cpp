/*
 * Builds each shape as bounds plus a function giving a point's distance from the edge, negative
 * inside. Basic makers write that function out from geometry, strokes and polygons lean on
 * `distanceToSegment`, and the operators and transforms wrap the functions of existing shapes in a
 * new one. They capture copies, so a result does not need its operands to live on. Transforms take
 * the point back to where the original shape would have it, rather than touching the shape.
 */
#include "engine/ui/paint/shape.h"

#include <algorithm>

namespace lumbreck::ui {
namespace {

Rect padded(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }
Rect around(Vec2 center, float radius) { return padded({center, center}, radius); }

Rect boundsOf(const std::vector<Vec2>& points) {
  // Starts inside out, so that the first point sets both corners; with no points it stays inside
  // out.
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

Vec2 directionAt(float degrees) { return {cosDegrees(degrees), sinDegrees(degrees)}; }

/// `v` turned by the angle of the unit vector `turn`.
Vec2 turned(Vec2 v, Vec2 turn) { return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x}; }

// Measures the angle onward from `first`, so a range may cross the ±180 seam of `atan2`. From 350
// to 370, a point at 5 degrees gives -345, wrapped to 15, which is within the 20 allowed. `last`
// must not be below `first`.
bool liesWithinAngles(Vec2 offset, float first, float last) {
  return wrap(toDegrees(std::atan2(offset.y, offset.x)) - first, 360) <= last - first;
}

}  // namespace

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  // A segment of no length would divide by zero, so it counts as its start point. The clamp makes
  // the ends round: from (0, 0) to (10, 0), the point (13, 4) gives 1.3, held to 1, and so a
  // distance of 5.
  const float along = span == Vec2() ? 0 : clamp01(dot(point - from, span) / lengthSquared(span));
  return length(point - from - span * along);
}

float distanceToRoundedBox(Vec2 point, const Rect& box, float cornerRadius) {
  // Measured from the box shrunk by the corner radius, which is taken off again at the end. For a
  // 10 by 6 box round the origin with radius 1, the point (7, 6) gives (3, 4), length 5, distance
  // 4.
  const Vec2 past = glm::abs(point - box.center()) - box.size() * 0.5f + cornerRadius;
  return std::min(std::max(past.x, past.y), 0.f) + length(glm::max(past, 0.f)) - cornerRadius;
}

Shape Shape::circle(Vec2 center, float radius) {
  return {around(center, radius), [=](Vec2 p) { return length(p - center) - radius; }};
}

Shape Shape::ellipse(Vec2 center, Vec2 radii) {
  return {{center - radii, center + radii}, [=](Vec2 p) {
            // The implicit function over its slope: exact on the edge, and close beside it.
            const float level = length((p - center) / radii);
            const float slope = length((p - center) / (radii * radii));
            // At the very centre both terms are 0, so the distance to the nearest edge, the
            // smaller radius, stands in for 0 / 0.
            return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
          }};
}

Shape Shape::box(Vec2 min, Vec2 max, float cornerRadius) {
  const Rect rect{min, max};
  // A radius beyond half the shorter side would turn the inner box inside out: 8 on a 10 by 4 box
  // becomes 2.
  const float radius = std::min({cornerRadius, rect.size().x / 2, rect.size().y / 2});
  return {rect, [=](Vec2 p) { return distanceToRoundedBox(p, rect, radius); }};
}

Shape Shape::line(Vec2 from, Vec2 to, float width) { return path({from, to}, width); }

Shape Shape::path(std::vector<Vec2> points, float width) {
  // Taken before the lambda moves `points` away. A single point forms no segment, so its distance
  // stays infinite.
  const Rect bounds = padded(boundsOf(points), width / 2);
  return {bounds, [points = std::move(points), width](Vec2 p) {
            float nearest = kInfinity;
            for (std::size_t index = 1; index < points.size(); ++index) {
              nearest = std::min(nearest, distanceToSegment(p, points[index - 1], points[index]));
            }
            return nearest - width / 2;
          }};
}

Shape Shape::curve(Vec2 from, Vec2 control, Vec2 to, float width) {
  constexpr int kSegments = 20;
  std::vector<Vec2> points;
  // Runs to `kSegments` inclusive, since 20 segments need 21 points, and so ends exactly on `to`.
  for (int index = 0; index <= kSegments; ++index) {
    const float t = static_cast<float>(index) / kSegments;
    points.push_back(lerp(lerp(from, control, t), lerp(control, to, t), t));
  }
  return path(std::move(points), width);
}

Shape Shape::arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
  // `liesWithinAngles` needs the angles in rising order.
  if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
  const Vec2 first = directionAt(fromDegrees) * radius;
  const Vec2 last = directionAt(toDegrees) * radius;
  return {around(center, radius + width / 2), [=](Vec2 p) {
            const Vec2 offset = p - center;
            if (liesWithinAngles(offset, fromDegrees, toDegrees)) return std::abs(length(offset) - radius) - width / 2;
            // Beyond the sweep the nearest part is one of the two end points, which gives the
            // round ends.
            return std::min(length(offset - first), length(offset - last)) - width / 2;
          }};
}

Shape Shape::ring(Vec2 center, float radius, float width) { return circle(center, radius).outlined(width); }

Shape Shape::sector(Vec2 center, float radius, float fromDegrees, float toDegrees) {
  if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
  const Vec2 first = directionAt(fromDegrees) * radius;
  const Vec2 last = directionAt(toDegrees) * radius;
  return {around(center, radius), [=](Vec2 p) {
            const Vec2 offset = p - center;
            const float toSides = std::min(distanceToSegment(offset, {}, first), distanceToSegment(offset, {}, last));
            // Inside the wedge the nearer of the rim and the sides counts, and past the rim the
            // first term turns positive. Outside the wedge the sides, which end on the rim, are
            // nearest.
            return liesWithinAngles(offset, fromDegrees, toDegrees) ? std::max(length(offset) - radius, -toSides)
                                                                    : toSides;
          }};
}

Shape Shape::polygon(std::vector<Vec2> corners) {
  const Rect bounds = boundsOf(corners);
  return {bounds, [corners = std::move(corners)](Vec2 p) {
            float nearest = kInfinity;
            bool inside = false;
            for (std::size_t index = 0; index < corners.size(); ++index) {
              const Vec2& a = corners[index];
              const Vec2& b = corners[(index + 1) % corners.size()];
              nearest = std::min(nearest, distanceToSegment(p, a, b));
              // Counts edges crossed by a ray towards +x; an odd number means inside. Comparing
              // with `<` at both ends counts a shared corner once and skips level edges, so `b.y -
              // a.y` is never zero here.
              if ((p.y < a.y) != (p.y < b.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
            }
            return inside ? -nearest : nearest;
          }};
}

Shape Shape::star(Vec2 center, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int index = 0; index < 2 * points; ++index) {
    // Outer and inner corners alternate by half a point's turn: 36 degrees apart for five points,
    // starting at 90.
    const float angle = 90 + 180.f * static_cast<float>(index) / static_cast<float>(points);
    corners.push_back(center + directionAt(angle) * (index % 2 == 0 ? outerRadius : innerRadius));
  }
  return polygon(std::move(corners));
}

Shape Shape::operator|(const Shape& other) const {
  return {{glm::min(bounds_.min, other.bounds_.min), glm::max(bounds_.max, other.bounds_.max)},
          [a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); }};
}

// Shapes that do not overlap give bounds with `min` past `max`. Off the edge, the larger distance
// may fall short of the true one near a corner where the two outlines meet.
Shape Shape::operator&(const Shape& other) const {
  return {{glm::max(bounds_.min, other.bounds_.min), glm::min(bounds_.max, other.bounds_.max)},
          [a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); }};
}

Shape Shape::operator-(const Shape& other) const {
  // Cutting away cannot enlarge a shape, so its own bounds still hold it.
  return {bounds_, [a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Shape Shape::grown(float amount) const {
  return {padded(bounds_, amount), [own = distance_, amount](Vec2 p) { return own(p) - amount; }};
}

Shape Shape::outlined(float width) const {
  // Half the band lies on either side of the edge: a circle of radius 10 outlined by 4 covers
  // radii 8 to 12.
  return {padded(bounds_, width / 2), [own = distance_, width](Vec2 p) { return std::abs(own(p)) - width / 2; }};
}

Shape Shape::moved(Vec2 offset) const {
  return {{bounds_.min + offset, bounds_.max + offset}, [own = distance_, offset](Vec2 p) { return own(p - offset); }};
}

Shape Shape::rotated(float degrees, Vec2 about) const {
  // Four corners are needed, as two opposite ones may line up once turned. The new bounds are
  // upright again, and so often looser than the shape.
  std::vector<Vec2> corners{bounds_.min, bounds_.max, {bounds_.min.x, bounds_.max.y}, {bounds_.max.x, bounds_.min.y}};
  for (Vec2& corner : corners) corner = about + turned(corner - about, directionAt(degrees));
  return {boundsOf(corners), [own = distance_, back = directionAt(-degrees), about](Vec2 p) {
            return own(about + turned(p - about, back));
          }};
}

Shape Shape::scaled(float factor, Vec2 about) const {
  // `factor` must be above zero. The distance is multiplied back so that it stays in the new
  // units: 3 in the original is 6 at double size.
  return {{about + (bounds_.min - about) * factor, about + (bounds_.max - about) * factor},
          [own = distance_, factor, about](Vec2 p) { return own(about + (p - about) / factor) * factor; }};
}

Shape Shape::mirrored(float x) const {
  // The sides change places: bounds from 2 to 6 mirrored at 10 run from 14 to 18.
  return {{{2 * x - bounds_.max.x, bounds_.min.y}, {2 * x - bounds_.min.x, bounds_.max.y}},
          [own = distance_, x](Vec2 p) {
            return own({2 * x - p.x, p.y});
          }};
}

Shape Shape::repeatedAround(Vec2 center, int count) const {
  Shape all = *this;
  for (int copy = 1; copy < count; ++copy) {
    // Each copy is turned from the original, so neither rounding nor loosened bounds build up.
    // Each one adds a call to every distance query.
    all = all | rotated(360.f * static_cast<float>(copy) / static_cast<float>(count), center);
  }
  return all;
}

}  // namespace lumbreck::ui
