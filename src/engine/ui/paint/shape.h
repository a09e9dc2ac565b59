// Flat shapes as signed distances, so that they can be combined, rounded and outlined, and drawn with smooth edges.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck::ui {

/// y is up; angles are degrees counter-clockwise from +x.
class Shape {
 public:
  using Distance = std::function<float(Vec2)>;

  /// `distance` is negative inside; `bounds` holds all of the inside. The function must own what it captures.
  Shape(Rect bounds, Distance distance) : bounds_(bounds), distance_(std::move(distance)) {}

  static Shape circle(Vec2 center, float radius);
  static Shape ellipse(Vec2 center, Vec2 radii);
  static Shape box(Vec2 min, Vec2 max, float cornerRadius = 0);
  /// Strokes have round ends and joins; `width` is the full width.
  static Shape line(Vec2 from, Vec2 to, float width);
  static Shape path(std::vector<Vec2> points, float width);
  /// A quadratic Bézier curve.
  static Shape curve(Vec2 from, Vec2 control, Vec2 to, float width);
  static Shape arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width);
  static Shape ring(Vec2 center, float radius, float width);
  /// A slice of a disc, with straight sides.
  static Shape sector(Vec2 center, float radius, float fromDegrees, float toDegrees);
  /// Any outline that does not cross itself, in either winding.
  static Shape polygon(std::vector<Vec2> corners);
  /// With one point straight up.
  static Shape star(Vec2 center, float outerRadius, float innerRadius, int points = 5);

  /// Union, intersection and difference.
  Shape operator|(const Shape& other) const;
  Shape operator&(const Shape& other) const;
  Shape operator-(const Shape& other) const;

  /// Larger all round, which rounds its corners; smaller for a negative amount.
  Shape grown(float amount) const;
  /// A band of that width centred on its edge.
  Shape outlined(float width) const;
  Shape moved(Vec2 offset) const;
  Shape rotated(float degrees, Vec2 about) const;
  Shape scaled(float factor, Vec2 about = {}) const;
  /// Flipped about the vertical line at `x`.
  Shape mirrored(float x) const;
  /// `count` copies turned evenly about a point: spokes, teeth, rays.
  Shape repeatedAround(Vec2 center, int count) const;

  float distance(Vec2 point) const { return distance_(point); }
  const Rect& bounds() const { return bounds_; }

 private:
  Rect bounds_;
  Distance distance_;
};

/// The distance functions behind `Shape::line` and `Shape::box`.
float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float distanceToRoundedBox(Vec2 point, const Rect& box, float cornerRadius);

}  // namespace lumbreck::ui
