// The space that a camera or a shadow map covers, for culling.
#pragma once

#include <array>

#include "engine/core/maths.h"

namespace lumbreck {

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip = {}) {
    const auto row = [&](int index) {
      return Vec4(worldToClip[0][index], worldToClip[1][index], worldToClip[2][index], worldToClip[3][index]);
    };
    planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  }

  /// Whether `box` may touch it anywhere on a move by `sweep`.
  bool touches(const Bounds& box, Vec3 sweep = {}) const {
    const Vec3 center = box.center();
    const Vec3 half = box.size() * 0.5f;
    for (const Vec4& plane : planes_) {
      const Vec3 inward(plane);
      const float deepest = dot(inward, center) + plane.w + dot(abs(inward), half) + glm::max(dot(inward, sweep), 0.f);
      if (deepest < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace lumbreck
