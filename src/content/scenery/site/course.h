// A line across the land, such as a track, a road or a river, measured in metres along it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

/// A point as seen on a map.
constexpr Vec2 onMap(Vec3 point) { return {point.x, point.z}; }
constexpr Vec3 atHeight(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// `points` without those that lie within `tolerance` of the line between their neighbours.
std::vector<Vec3> simplified(const std::vector<Vec3>& points, float tolerance);

class Course {
 public:
  /// Where a point lies from the course, on the map.
  struct Foot {
    float along = 0;
    /// To the right.
    float lateral = 0;
    float distance = 0;
    /// The course's own height there.
    float height = 0;

    /// False for a point beyond either end.
    bool isAbreast() const { return distance < std::abs(lateral) + 0.05f + 0.01f * distance; }
  };

  /// Throws unless there are two different points.
  explicit Course(const std::vector<Vec3>& points);

  const std::vector<Vec3>& points() const { return points_; }
  float length() const { return distances_.back(); }
  /// Runs straight on beyond the ends.
  Vec3 pointAt(float along) const;
  /// Faces along the course, without its slope.
  Pose poseAt(float along) const;
  Vec3 beside(float along, float lateral, float up = 0) const { return poseAt(along).at({lateral, up, 0}); }
  /// Evenly spaced points, at most `step` apart, that include both ends.
  std::vector<Vec3> sample(float from, float to, float step, float lateral = 0, float up = 0) const;
  Foot nearest(Vec3 point) const;
  /// Empty when the course comes no nearer than `within`.
  std::optional<Foot> nearest(Vec3 point, float within) const;

 private:
  /// A circle round a run of segments, so that a search can pass over them.
  struct Block {
    Vec2 center;
    float radius = 0;
  };
  static constexpr std::size_t kBlockSegments = 16;

  Foot footOn(std::size_t segment, Vec2 point) const;

  std::vector<Vec3> points_;
  std::vector<float> distances_;
  std::vector<Block> blocks_;
};

/// The middles of the equal parts, about `spacing` long, into which a length divides.
std::vector<float> spacedAlong(float from, float to, float spacing);
/// The ends of those parts, including `from` and `to`.
std::vector<float> stepsAlong(float from, float to, float spacing);

}  // namespace lumbreck
