// The geometry of the ribbon that lies on the track ahead.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "game/train/aids/route_search.h"

namespace lumbreck {

class RouteStrip {
 public:
  static constexpr float Step = 0.5f;
  static constexpr float Width = 1.6f;
  /// Pairs of vertices.
  static constexpr int MaxPoints = 600;

  /// It lies just above the track pieces that the scene has under `track`.
  explicit RouteStrip(const Spline& track);

  /// In world space, without the first `skip` metres. Texture x runs from left to right, and y is metres along it.
  MeshData along(std::span<const RouteSegment> route, float skip, float length);

 private:
  /// The two edges at one place, seen along the spline.
  struct Sample {
    Vec3 left;
    Vec3 right;
  };

  /// One every `Step`; valid until the next call.
  std::span<const Sample> samplesOf(Ref<Spline> spline);

  float heightOffset;
  std::vector<std::pair<Ref<Spline>, std::vector<Sample>>> cache;
};

}  // namespace lumbreck
