// A smooth path through the control points on its object's children, in their order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "kits/spline/control_point.h"
#include "kits/spline/curve.h"

namespace lumbreck {

enum class Interpolation { Linear, Bezier };

/// Places and directions are in the world; parameters and distances are as in `Curve`, so the object should not be
/// scaled. It can be asked before it wakes. A control point that moves counts from the next frame or `refresh`.
class Spline : public Component {
 public:
  static constexpr int kExecutionOrder = -100;
  /// The density at which a metre has one sample.
  static constexpr int kDefaultSampleDensity = 50;

  /// Adds a spline with automatic handles through `localPositions` to `object`.
  static Spline& through(SceneObject& object, std::span<const Vec3> localPositions, bool closed = false);
  /// Adds a spline of exactly these knots, given in the object's space.
  static Spline& ofKnots(SceneObject& object, std::span<const Knot> knots, bool closed = false);

  ControlPoint& addPoint(Vec3 localPosition);
  /// A new point ahead of `next`. Where it lies on the spline, whatever is running along it keeps its place.
  ControlPoint& insertPointBefore(ControlPoint& next, Vec3 worldPosition);
  const std::vector<Ref<ControlPoint>>& points() const;
  float distanceOf(const ControlPoint& point) const;
  /// Whether nothing of the spline lies beyond `point` in that direction.
  bool endsAt(const ControlPoint& point, Direction direction) const;

  bool isClosed() const { return closed_; }
  void setClosed(bool closed);
  Interpolation interpolation() const { return interpolation_; }
  void setInterpolation(Interpolation interpolation);
  int sampleDensity() const { return sampleDensity_; }
  void setSampleDensity(int density);

  /// It has at least one segment.
  bool isInitialized() const { return curve().segmentCount() > 0; }
  /// A setting or a point has changed since it was measured.
  bool isDirty() const;
  void markDirty() { stale_ = true; }
  void refresh();
  /// Changes whenever the spline has been measured anew.
  std::uint32_t version() const;

  /// In the object's space.
  const Curve& curve() const;
  float length() const { return curve().length(); }
  float parameterAt(float distance) const { return curve().parameterAt(distance); }
  float distanceAt(float parameter) const { return curve().distanceAt(parameter); }
  Vec3 position(float parameter) const;
  Vec3 tangent(float parameter) const;
  Vec3 up(float parameter) const;
  /// Faces along the spline.
  Pose poseAt(float distance) const;
  /// −1 for a spline without a segment.
  float nearestParameter(Vec3 worldPoint) const;
  float nearestDistance(Vec3 worldPoint) const { return distanceAt(nearestParameter(worldPoint)); }

  void onFrame() override;

 private:
  void measure() const;
  Knot knotOf(int index) const;

  bool closed_ = false;
  Interpolation interpolation_ = Interpolation::Bezier;
  int sampleDensity_ = kDefaultSampleDensity;

  mutable bool stale_ = true;
  mutable std::vector<Ref<ControlPoint>> points_;
  mutable int measuredChildCount_ = 0;
  mutable Curve curve_;
  mutable std::uint32_t version_ = 0;
};

}  // namespace lumbreck
