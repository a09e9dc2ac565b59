/*
 * Thins and divides lines, and measures positions along a polyline. The constructor stores each
 * point with its running distance, then groups the segments into blocks with bounding circles.
 * Positions along the course are looked up in the distances, while searches from a map point use
 * the circles to pass over far segments. Running distances include slope, but searches ignore
 * height.
 */
#include "content/scenery/site/course.h"

#include <algorithm>
#include <stdexcept>

namespace lumbreck {
namespace {

// The cross product with a unit direction gives each point's distance from the line through both
// ends, in three dimensions.
bool staysNear(const std::vector<Vec3>& points, std::size_t first, std::size_t last, float tolerance) {
  const Vec3 direction = directionOf(points[last] - points[first]);
  return std::all_of(&points[first], &points[last],
                     [&](Vec3 point) { return length(cross(point - points[first], direction)) <= tolerance; });
}

// Rounds up, so parts are never longer than `spacing`: 0 to 10 by 4 gives 3 parts. Equal ends
// still give one.
int partCount(float from, float to, float spacing) {
  return std::max(static_cast<int>(std::ceil(std::abs(to - from) / spacing)), 1);
}

}  // namespace

std::vector<Vec3> simplified(const std::vector<Vec3>& points, float tolerance) {
  constexpr float kLongestSegment = 40;
  if (points.size() < 3) return points;
  std::vector<Vec3> kept{points.front()};
  std::size_t anchor = 0;
  for (std::size_t next = 2; next < points.size(); ++next) {
    // The segment grows while all the points it skips stay near it. On a straight with points 4
    // apart, the one at 40 fails the length test, so the one at 36 is kept and becomes the new
    // anchor.
    if (distance(points[anchor], points[next]) < kLongestSegment && staysNear(points, anchor, next, tolerance))
      continue;
    anchor = next - 1;
    kept.push_back(points[anchor]);
  }
  kept.push_back(points.back());
  return kept;
}

std::vector<float> spacedAlong(float from, float to, float spacing) {
  const int count = partCount(from, to, spacing);
  std::vector<float> places(count);
  for (int i = 0; i < count; ++i) places[i] = lerp(from, to, (i + 0.5f) / count);
  return places;
}

std::vector<float> stepsAlong(float from, float to, float spacing) {
  const int count = partCount(from, to, spacing);
  std::vector<float> places(count + 1);
  for (int i = 0; i <= count; ++i) places[i] = lerp(from, to, static_cast<float>(i) / count);
  return places;
}

Course::Course(const std::vector<Vec3>& points) {
  for (const Vec3& point : points) {
    // Points that coincide on the map are dropped even if their heights differ, because `footOn`
    // divides by a segment's length on the map.
    if (!points_.empty() && distance(onMap(point), onMap(points_.back())) < 1e-3f) continue;
    distances_.push_back(points_.empty() ? 0 : distances_.back() + distance(point, points_.back()));
    points_.push_back(point);
  }
  if (points_.size() < 2) throw std::invalid_argument("A track or road needs two different points");
  for (std::size_t first = 0; first + 1 < points_.size(); first += kBlockSegments) {
    const std::size_t last = std::min(first + kBlockSegments, points_.size() - 1);
    // No point of the run is further than half its length from its middle, so this circle holds
    // the whole run, however it bends.
    const float radius = (distances_[last] - distances_[first]) / 2;
    blocks_.push_back({onMap(pointAt(distances_[first] + radius)), radius});
  }
}

Vec3 Course::pointAt(float along) const {
  // Only the inner distances are searched, so `next` always has a segment before it. Beyond an
  // end, `t` leaves 0 to 1 and the end segment is extended: 15 along a single segment of 10 gives
  // 1.5.
  const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along) - distances_.begin();
  const float t = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return lerpUnclamped(points_[next - 1], points_[next], t);
}

Pose Course::poseAt(float along) const {
  // Looking a little both ways smooths the heading over the corners of the polyline.
  constexpr float kLook = 2.5f;
  return {pointAt(along), axisAngle(kUp, headingOf(pointAt(along + kLook) - pointAt(along - kLook)))};
}

std::vector<Vec3> Course::sample(float from, float to, float step, float lateral, float up) const {
  std::vector<Vec3> samples;
  for (const float along : stepsAlong(from, to, step)) samples.push_back(beside(along, lateral, up));
  return samples;
}

Course::Foot Course::footOn(std::size_t segment, Vec2 point) const {
  const Vec2 run = onMap(points_[segment + 1] - points_[segment]);
  const Vec2 offset = point - onMap(points_[segment]);
  // Only the foot is held to the segment; `lateral` is measured from its endless line. For a
  // segment from (0, 0) to (0, 10) and the point (3, 14), `lateral` is 3 but `distance` is 5,
  // which is how `isAbreast` tells that the point lies past the end.
  const float t = clamp01(dot(offset, run) / lengthSquared(run));
  return {.along = lerp(distances_[segment], distances_[segment + 1], t),
          .lateral = (offset.x * run.y - offset.y * run.x) / glm::length(run),
          .distance = glm::length(offset - run * t),
          .height = lerp(points_[segment].y, points_[segment + 1].y, t)};
}

// Each block's centre lies on the course, so a search with no limit always finds a foot.
Course::Foot Course::nearest(Vec3 point) const { return nearest(point, kInfinity).value_or(footOn(0, onMap(point))); }

std::optional<Course::Foot> Course::nearest(Vec3 point, float within) const {
  const Vec2 spot = onMap(point);
  // The course passes through each centre, so its nearest point is no further than the nearest
  // centre. The small margin keeps a foot at that very centre from failing the strict test below.
  for (const Block& block : blocks_) within = std::min(within, distance(block.center, spot) + 0.01f);
  std::optional<Foot> best;
  for (std::size_t index = 0; index < blocks_.size(); ++index) {
    if (lengthSquared(blocks_[index].center - spot) > square(blocks_[index].radius + within)) continue;
    const std::size_t end = std::min((index + 1) * kBlockSegments, points_.size() - 1);
    for (std::size_t segment = index * kBlockSegments; segment < end; ++segment) {
      const Foot foot = footOn(segment, spot);
      if (foot.distance >= within) continue;
      // Each find tightens the limit, so more of the later blocks are passed over.
      within = foot.distance;
      best = foot;
    }
  }
  return best;
}

}  // namespace lumbreck
