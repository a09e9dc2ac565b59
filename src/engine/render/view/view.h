// Everything that one camera's picture depends on, worked out once before it is drawn.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/view/frustum.h"

namespace lumbreck {

class Camera;

struct ShadowView {
  Mat4 worldToClip;
  Frustum frustum;
  int mapSize = 0;
  /// The side of one texel in the world.
  float texel = 0;
  /// From the camera.
  float distance = 0;
  /// The share of the sunlight that a shadow takes away.
  float strength = 1;
  bool soft = false;
};

/// A point or spot light. Its colour is linear light, with its intensity in it.
struct LocalLight {
  Vec3 position;
  float range = 1;
  Vec3 color;
  Vec3 direction;
  /// Cosines of the angles at which the cone starts and ends its fade; both are under −1 for a point light.
  float innerCosine = -2;
  float outerCosine = -3;

  bool reaches(const Bounds& box) const;
};

struct View {
  static constexpr int kMostLocalLights = 6;

  explicit View(const Camera& camera);

  Pose eye;
  bool orthographic = false;
  /// Half the picture's width and height, where it is orthographic.
  Vec2 orthographicHalfExtent;
  /// The direction through the picture's top right corner is (x, y, 1).
  Vec2 cornerSlope;
  /// The height of a pixel one unit ahead.
  float pixelSlope = 0;
  Mat4 worldToClip;
  Frustum frustum;
  /// How far each layer is drawn; negative for a layer that is not.
  std::array<float, 32> layerReach{};
  float detailScale = 1;
  /// Else everything that the lit shader draws is lit at its vertices.
  bool pixelLighting = true;
  /// Of each particle cluster's copies, those drawn (`QualityLevel::clusterShare`).
  float clusterShare = 1;
  bool fog = false;
  /// Where the fog hides everything.
  float fogReach = kInfinity;

  Vec3 towardSun = kUp;
  /// Linear light.
  Vec3 sunLight;
  std::optional<ShadowView> shadow;
  std::vector<LocalLight> lights;
};

/// The shaders treat sRGB as the square root of light, which costs far less than the exact curve and looks the same.
constexpr Vec3 lightOf(Color color) { return {square(color.r), square(color.g), square(color.b)}; }

}  // namespace lumbreck
