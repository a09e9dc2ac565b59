// The values that all shaders share while one camera draws.
#pragma once

#include <array>

#include "engine/render/view/view.h"

namespace lumbreck {

/// Laid out as the block `View` in data/shaders/include/view.glsl, where each member is explained.
struct ViewBlock {
  struct Light {
    Vec4 place;
    Vec4 color;
    Vec4 cone;
  };

  explicit ViewBlock(const View& view);

  Mat4 worldToClip;
  Mat4 worldToShadow;
  Mat4 screenToDirection;
  Vec4 eye;
  Vec4 towardSun;
  Vec4 sunLight;
  Vec4 shadow;
  Vec4 ambientSky;
  Vec4 ambientEquator;
  Vec4 ambientGround;
  Vec4 fogColor;
  Vec4 fogShape;
  Vec4 skySun;
  Vec4 sunGlow;
  std::array<Light, View::kMostLocalLights> lights;
  /// Padded as the block is.
  alignas(sizeof(Vec4)) int lightCount = 0;
};

}  // namespace lumbreck
