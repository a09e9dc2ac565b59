#include "engine/render/sky.h"

#include <algorithm>
#include <array>

#include "engine/render/texture.h"

namespace lumbreck {
namespace {

constexpr int kFaceSize = 32;
constexpr int kFaceCount = 6;
/// Under 1, so that the pale band hugs the horizon.
constexpr float kGradientCurve = 0.55f;
/// The sine of the elevation from which the sky has the zenith's colour.
constexpr float kZenithFrom = 0.75f;

/// The sine of the elevation of a point (−1..1 each way) on a face.
float heightOnFace(int face, Vec2 point) {
  const std::array<float, kFaceCount> heights{-point.y, -point.y, 1, -1, -point.y, -point.y};
  return heights.at(face) / length(Vec3(point, 1));
}

}  // namespace

std::shared_ptr<Texture> makeSkyCubemap(const SkyColors& colors) {
  Bitmap faces(kFaceSize, kFaceSize * kFaceCount);
  for (int y = 0; y < faces.height(); ++y) {
    for (int x = 0; x < kFaceSize; ++x) {
      const Vec2 point = (Vec2(x, y % kFaceSize) + 0.5f) * (2.f / kFaceSize) - 1.f;
      const float height = clamp01(heightOnFace(y / kFaceSize, point) / kZenithFrom);
      const Color color = lerp(colors.horizon, colors.zenith, std::pow(height, kGradientCurve));
      faces.at(x, y) = pack(color.withAlpha(colors.cloudCover));
    }
  }
  return std::make_shared<Texture>(std::move(faces), Sampling{.cube = true});
}

std::shared_ptr<Material> makeSky(std::string name, const SkyColors& colors) {
  auto sky = Material::make("Skybox/Cubemap");
  sky->name = std::move(name);
  sky->setTexture("_Tex", makeSkyCubemap(colors));
  return sky;
}

}  // namespace lumbreck
