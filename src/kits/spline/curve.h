// A chain of cubic Bézier segments, measured so that it can be walked by distance. A plain value, safe on any thread.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

/// A point that a curve runs through. The handles are offsets from `position`.
struct Knot {
  Vec3 position;
  Vec3 handleIn;
  Vec3 handleOut;
  Vec3 up = kUp;
};

/// The *parameter* runs from 0 to 1 and gives every segment an equal share, however long it is; a *distance* is in
/// metres from the start. Both are held to the curve.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Knot> knots, bool closed = false, float samplesPerMetre = 1);

  const std::vector<Knot>& knots() const { return knots_; }
  int segmentCount() const;
  float length() const { return samples_.empty() ? 0 : samples_.back().distance; }
  float knotDistance(int index) const { return knotDistances_[index]; }

  float parameterAt(float distance) const;
  float distanceAt(float parameter) const;

  Vec3 position(float parameter) const;
  /// A unit vector, or zero where the curve has no direction.
  Vec3 tangent(float parameter) const;
  Vec3 up(float parameter) const;
  /// Faces along the curve.
  Pose poseAt(float distance) const;
  /// Cheaper than `position`: a point on the polyline through the samples.
  Vec3 sampledPositionAt(float distance) const;
  /// −1 for a curve without a segment.
  float nearestParameter(Vec3 point) const;

 private:
  struct Sample {
    Vec3 position;
    float parameter = 0;
    float distance = 0;
  };
  /// A place inside one segment, or between two samples.
  struct Span {
    int index = 0;
    float t = 0;
  };

  void measure(float samplesPerMetre);
  Span segmentAt(float parameter) const;
  Span samplesAround(float Sample::*key, float value) const;
  const Knot& endOf(int segment) const { return knots_[(segment + 1) % knots_.size()]; }
  Vec3 pointOn(int segment, float t) const;

  std::vector<Knot> knots_;
  std::vector<float> knotDistances_;
  std::vector<Sample> samples_;
  bool closed_ = false;
};

}  // namespace lumbreck
