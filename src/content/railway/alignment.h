// The line that a railway is laid out along: straights and arcs, rising and falling.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

struct Leg {
  float length = 0;
  /// Positive turns right; 0 is a straight.
  float turnDegrees = 0;
  /// The height gained. The gradient eases in and out, so that every leg begins and ends level.
  float rise = 0;
};

/// It starts at the origin, heading along +z, and runs on straight beyond both ends. A place along it, `at`, is in
/// metres from the start.
class Alignment {
 public:
  Alignment() = default;
  explicit Alignment(const std::vector<Leg>& legs);

  float length() const { return length_; }
  /// The point `offset` to the right of the line.
  Vec3 position(float at, float offset = 0) const;
  /// Faces along the line and is level, also on a gradient.
  Pose pose(float at, float offset = 0) const;
  float heading(float at) const;
  /// The place along the line that is nearest to `point`, seen from above.
  float project(Vec3 point) const;
  bool isStraightAndLevel(float from, float to) const;
  /// Where the legs begin.
  std::vector<float> joints() const;

 private:
  struct PlacedLeg : Leg {
    float from = 0;
    Vec3 start;
    float heading = 0;
  };

  const PlacedLeg& legAt(float at) const;

  /// Ends with a straight of no length, which stands for everything beyond the end.
  std::vector<PlacedLeg> legs_{PlacedLeg{}};
  float length_ = 0;
};

}  // namespace lumbreck
