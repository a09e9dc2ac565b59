// Areas on the map: the shape in which ground is claimed and painted.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "content/scenery/site/course.h"

namespace lumbreck {

/// A turned rectangle grown by a radius, which also makes discs and round-ended strips.
struct Patch {
  Vec2 center;
  Vec2 forward{0, 1};
  /// Across by along.
  Vec2 halfSize;
  float radius = 0;

  static Patch disc(Vec3 center, float radius) { return {.center = onMap(center), .radius = radius}; }
  static Patch rectangle(const Pose& pose, Vec2 size);
  static Patch strip(Vec3 from, Vec3 to, float halfWidth);

  Vec2 right() const { return {forward.y, -forward.x}; }
  Vec2 toLocal(Vec2 point) const { return {dot(point - center, right()), dot(point - center, forward)}; }
  Vec3 toWorld(Vec2 local) const { return atHeight(center + right() * local.x + forward * local.y); }
  /// Negative inside.
  float distanceTo(Vec2 point) const {
    const Vec2 beyond = abs(toLocal(point)) - halfSize;
    return length(max(beyond, Vec2())) + glm::min(glm::max(beyond.x, beyond.y), 0.f) - radius;
  }
  /// Errs toward true at rounded corners.
  bool overlaps(const Patch& other) const;
  Rect bounds(float margin = 0) const;
  /// Its corners in order, without the radius.
  std::vector<Vec3> corners() const;
};

/// One strip for each segment of a path.
std::vector<Patch> stripsAlong(const std::vector<Vec3>& path, float halfWidth);

/// The ground that is already taken.
class Claims {
 public:
  void add(const Patch& patch);
  void add(const std::vector<Patch>& patches);
  bool isFree(const Patch& patch) const;

 private:
  std::vector<Patch> patches_;
  std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

}  // namespace lumbreck
