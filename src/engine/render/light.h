// A light. Directional and spot lights shine along their object's +z.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lumbreck {

enum class LightType { Directional, Point, Spot };
enum class Shadows { None, Hard, Soft };

/// One directional light counts, the sun (see `RenderSettings`), and only it casts shadows. Of the point and spot
/// lights the few nearest to the camera count.
class Light : public Component {
 public:
  explicit Light(LightType kind = LightType::Directional, Color color = kWhite, float intensity = 1)
      : kind(kind), color(color), intensity(intensity) {}

  LightType kind;
  Color color;
  float intensity;
  /// Where a point or spot light has faded to nothing.
  float range = 10;
  /// The whole opening of a spot light's cone.
  float spotAngle = 30;
  Shadows shadows = Shadows::Soft;
};

/// The first of them on a tie; empty when none is directional.
Ref<Light> brightestDirectional(const std::vector<Ref<Light>>& lights);

}  // namespace lumbreck
