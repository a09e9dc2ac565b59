/*
 * Turns knots into a table of samples once, at construction. Each sample pairs a parameter with
 * the distance travelled so far, so conversions between the two search the table and interpolate
 * between neighbours. Position, tangent and up evaluate the segment itself instead. With fewer
 * than two knots the table stays empty, and that is what the queries test before they touch a
 * segment.
 */
#include "kits/spline/curve.h"

#include <algorithm>
#include <utility>

namespace lumbreck {
namespace {

constexpr int kFewestSamplesASegment = 8;
// Keeps the division in nearestParameter defined when two samples coincide.
constexpr float kShortestChordSquared = 1e-12f;

}  // namespace

Curve::Curve(std::vector<Knot> knots, bool closed, float samplesPerMetre) : knots_(std::move(knots)), closed_(closed) {
  measure(samplesPerMetre);
}

int Curve::segmentCount() const {
  const int count = static_cast<int>(knots_.size());
  if (count < 2) return 0;
  // A closed curve has one more segment, from the last knot back to the first.
  return closed_ ? count : count - 1;
}

void Curve::measure(float samplesPerMetre) {
  knotDistances_.assign(knots_.size(), 0);
  const int segments = segmentCount();
  if (segments == 0) return;

  // Summed in double, since many short steps added in float would let rounding pile up.
  double travelled = 0;
  samples_.push_back({knots_.front().position, 0, 0});
  for (int segment = 0; segment < segments; ++segment) {
    const float chord = distance(knots_[segment].position, endOf(segment).position);
    // At 1 sample per metre a chord of 20 m gets 20 steps; one of 3 m gets the minimum, 8.
    const int steps = std::max(kFewestSamplesASegment, static_cast<int>(std::ceil(chord * samplesPerMetre)));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const Vec3 point = pointOn(segment, t);
      travelled += distance(point, samples_.back().position);
      // Halfway through segment 1 of 4 is (1 + 0.5) / 4 = 0.375.
      const float parameter = (static_cast<float>(segment) + t) / static_cast<float>(segments);
      samples_.push_back({point, parameter, static_cast<float>(travelled)});
    }
    // The closing segment ends at knot 0, whose distance stays 0.
    if (segment + 1 < std::ssize(knots_)) knotDistances_[segment + 1] = samples_.back().distance;
  }
}

Curve::Span Curve::segmentAt(float parameter) const {
  const float scaled = clamp01(parameter) * static_cast<float>(segmentCount());
  // With 4 segments, 0.6 becomes 2.4: segment 2 at 0.4. At 1 the minimum picks the last segment
  // with t = 1 instead of one past the end.
  const int segment = std::min(static_cast<int>(scaled), segmentCount() - 1);
  return {segment, scaled - static_cast<float>(segment)};
}

Curve::Span Curve::samplesAround(float Sample::*key, float value) const {
  // The search leaves out the first and last samples, so the result has a sample on both sides
  // even for values beyond the ends. It needs two samples or more.
  const auto after = std::upper_bound(samples_.begin() + 1, samples_.end() - 1, value,
                                      [key](float sought, const Sample& sample) { return sought < sample.*key; });
  const auto before = after - 1;
  return {static_cast<int>(before - samples_.begin()), fractionBetween((*before).*key, (*after).*key, value)};
}

// Summed relative to the segment's start, which keeps the rounding error small far from the origin.
Vec3 Curve::pointOn(int segment, float t) const {
  const Knot& from = knots_[segment];
  const Knot& to = endOf(segment);
  const Vec3 chord = to.position - from.position;
  const float u = 1 - t;
  const Vec3 offset = from.handleOut * (3 * u * u * t) + (chord + to.handleIn) * (3 * u * t * t) + chord * (t * t * t);
  return from.position + offset;
}

float Curve::parameterAt(float distance) const {
  if (samples_.empty()) return 0;
  const auto [index, t] = samplesAround(&Sample::distance, distance);
  return lerp(samples_[index].parameter, samples_[index + 1].parameter, t);
}

float Curve::distanceAt(float parameter) const {
  if (samples_.empty()) return 0;
  const auto [index, t] = samplesAround(&Sample::parameter, parameter);
  return lerp(samples_[index].distance, samples_[index + 1].distance, t);
}

Vec3 Curve::position(float parameter) const {
  if (samples_.empty()) return knots_.empty() ? Vec3() : knots_.front().position;
  const auto [segment, t] = segmentAt(parameter);
  return pointOn(segment, t);
}

Vec3 Curve::tangent(float parameter) const {
  if (samples_.empty()) return {};
  const auto [segment, t] = segmentAt(parameter);
  const Knot& from = knots_[segment];
  const Knot& to = endOf(segment);
  const Vec3 chord = to.position - from.position;
  const float u = 1 - t;
  // The derivative without its factor of 3, which normalising would cancel.
  const Vec3 direction = directionOf(from.handleOut * (u * u) + (chord + to.handleIn - from.handleOut) * (2 * u * t) -
                                     to.handleIn * (t * t));
  // A knot without a handle has no derivative; the curve leaves it along the chord.
  return direction == Vec3() ? directionOf(chord) : direction;
}

Vec3 Curve::up(float parameter) const {
  if (samples_.empty()) return kUp;
  const auto [segment, t] = segmentAt(parameter);
  const Vec3 blended = lerp(knots_[segment].up, endOf(segment).up, t);
  const Vec3 along = tangent(parameter);
  // Takes out the part of up that lies along the curve, so the two are at right angles. Nothing is
  // left where they are parallel, and kUp steps in.
  const Vec3 upright = directionOf(blended - along * dot(blended, along));
  return upright == Vec3() ? kUp : upright;
}

Pose Curve::poseAt(float distance) const {
  const float parameter = parameterAt(distance);
  return {position(parameter), lookRotation(tangent(parameter), up(parameter))};
}

Vec3 Curve::sampledPositionAt(float distance) const {
  if (samples_.empty()) return position(0);
  const auto [index, t] = samplesAround(&Sample::distance, distance);
  return lerp(samples_[index].position, samples_[index + 1].position, t);
}

float Curve::nearestParameter(Vec3 point) const {
  float nearest = -1;
  float nearestSquared = kInfinity;
  for (std::size_t index = 1; index < samples_.size(); ++index) {
    const Sample& from = samples_[index - 1];
    const Sample& to = samples_[index];
    const Vec3 chord = to.position - from.position;
    // Held to the chord: for one from 0 to 4 and a point at 5, 20 / 16 becomes 1.
    const float t = clamp01(dot(point - from.position, chord) / std::max(lengthSquared(chord), kShortestChordSquared));
    const float squared = lengthSquared(from.position + chord * t - point);
    if (squared < nearestSquared) {
      nearestSquared = squared;
      nearest = lerp(from.parameter, to.parameter, t);
    }
  }
  return nearest;
}

}  // namespace lumbreck
