#include "engine/render/gl/view_block.h"

#include <algorithm>
#include <numbers>

#include "engine/core/game_time.h"
#include "engine/render/render_settings.h"

namespace lumbreck {
namespace {

/// Shader time starts again after this long, before floats grow too coarse for it.
constexpr double kTimePeriodSeconds = 4000;
/// The share of the sunlight that the ground throws back on walls and undersides.
constexpr Vec3 kGroundBounce{0.17f, 0.16f, 0.11f};
constexpr Vec3 kDayGlow{0.1f, 0.08f, 0.04f};
constexpr Vec3 kLowSunGlow{0.42f, 0.2f, -0.06f};

Vec4 lightVector(Color color, float w = 0) { return {lightOf(color), w}; }

std::array<Color, 3> ambientOf(const RenderSettings& settings) {
  if (settings.ambientMode == AmbientMode::Flat) {
    return {settings.ambientLight, settings.ambientLight, settings.ambientLight};
  }
  const float strength = settings.ambientMode == AmbientMode::Sky ? std::sqrt(settings.ambientIntensity) : 1;
  return {settings.ambientSky.shaded(strength), settings.ambientEquator.shaded(strength),
          settings.ambientGround.shaded(strength)};
}

/// One formula serves all modes: what gets through at distance d is 2^−(x d + y d²) × clamp(w − z d).
Vec4 fogShapeOf(const RenderSettings& settings) {
  constexpr float kLog2E = std::numbers::log2e_v<float>;
  // Squared fog alone leaves the middle distance as crisp as the foreground.
  constexpr float kNearHaze = 0.45f;
  constexpr float kThinnestLayer = 0.01f;
  if (settings.fogMode == FogMode::Exponential) return {settings.fogDensity * kLog2E, 0, 0, 1};
  if (settings.fogMode == FogMode::ExponentialSquared) {
    return Vec4(Vec2(settings.fogDensity * kNearHaze, square(settings.fogDensity)) * kLog2E, 0, 1);
  }
  const float depth = std::max(settings.fogEnd - settings.fogStart, kThinnestLayer);
  return {0, 0, 1 / depth, settings.fogEnd / depth};
}

/// How golden the light is: 1 with the sun on the horizon.
float lowSunOf(float sunHeight) { return smoothStep(0.42f, 0.04f, sunHeight) * smoothStep(-0.26f, -0.02f, sunHeight); }

ViewBlock::Light pack(const LocalLight& light, Vec3 eye) {
  const float coneSharpness = 1 / std::max(light.innerCosine - light.outerCosine, 1e-4f);
  return {{light.position - eye, 1 / square(light.range)},
          {light.color, 0},
          Vec4(-light.direction, -light.outerCosine) * coneSharpness};
}

}  // namespace

ViewBlock::ViewBlock(const View& view) {
  const RenderSettings& settings = RenderSettings::current();
  // Shaders work in a space centred on the eye, which keeps their numbers small.
  const Mat4 fromEye = composeMatrix(view.eye.position);
  worldToClip = view.worldToClip * fromEye;
  screenToDirection = composeMatrix({}, view.eye.rotation, {view.cornerSlope, 1});
  eye = {view.eye.position, std::fmod(Time::now(), kTimePeriodSeconds)};
  towardSun = {view.towardSun, settings.reflectionIntensity};
  sunLight = {view.sunLight, settings.globals.getFloat("_SkyNight")};
  if (view.shadow) {
    worldToShadow = view.shadow->worldToClip * fromEye;
    shadow = {view.shadow->texel, 1.f / static_cast<float>(view.shadow->mapSize), 1 / view.shadow->distance,
              1 - view.shadow->strength};
  }

  const auto [sky, equator, ground] = ambientOf(settings);
  ambientSky = lightVector(sky);
  const Vec4 bounce(view.sunLight * kGroundBounce * std::max(view.towardSun.y, 0.f), 0);
  ambientEquator = lightVector(equator) + bounce;
  ambientGround = lightVector(ground) + bounce;

  const Color fog = settings.fogColor;
  fogColor = {fog.r, fog.g, fog.b, view.fog ? 1 / view.fogReach : 0};
  fogShape = view.fog ? fogShapeOf(settings) : Vec4(0, 0, 0, 1);
  const Vec3 sun(settings.globals.getVector("_SkySunDir", {view.towardSun, 0}));
  skySun = {sun, lowSunOf(sun.y)};
  const float clearness = 1 - settings.globals.getFloat("_SkyOvercast");
  sunGlow = {lerp(kDayGlow * smoothStep(0, 0.2f, sun.y), kLowSunGlow, skySun.w) * square(clearness), view.pixelSlope};

  for (std::size_t index = 0; index < view.lights.size(); ++index) {
    lights.at(index) = pack(view.lights[index], view.eye.position);
  }
  lightCount = static_cast<int>(view.lights.size());
}

}  // namespace lumbreck
