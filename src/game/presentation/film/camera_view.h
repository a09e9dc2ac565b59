// Where a camera is, which way it looks and how wide it sees: what a shot blends between.
#pragma once

#include "engine/render/camera.h"

namespace lumbreck {

struct CameraView {
  Pose pose;
  float fieldOfView = 60;

  static CameraView of(const Camera& camera) { return {camera.object().pose(), camera.fieldOfView}; }
  static CameraView looking(Vec3 from, Vec3 at, float fieldOfView) {
    return {{from, lookRotation(at - from)}, fieldOfView};
  }
};

inline CameraView lerp(const CameraView& from, const CameraView& to, float t) {
  return {{lerp(from.pose.position, to.pose.position, t), lerp(from.pose.rotation, to.pose.rotation, t)},
          lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace lumbreck
