#include "engine/render/view/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

/// The shadow map covers a ball ahead of the camera; both are shares of the shadow distance.
constexpr float kShadowRadius = 0.6f;
constexpr float kShadowLead = 0.42f;
/// How far toward the sun from that ball things still cast into it.
constexpr float kCasterReach = 120;
/// The shadows follow a moving sun in steps this fine, since every turn of the map makes their edges crawl.
constexpr float kSunSteps = 160;
constexpr float kShortestCutShadows = 50;
constexpr float kShadowlessOvercast = 0.95f;
constexpr float kFaintestShadowingSun = 0.02f;
/// A light fades as its distance passes this share of that of the first light left out.
constexpr float kLightFadeFrom = 0.7f;
constexpr float kFarthestLight = 160;
constexpr float kSpotCore = 0.35f;
/// The optical depth that lets less than one level in 256 through.
constexpr float kOpaqueFogDepth = 5.6f;

ShadowView fitShadow(const View& view, float distance, int mapSize) {
  const float radius = distance * kShadowRadius;
  const float texel = 2 * radius / static_cast<float>(mapSize);
  const Vec3 along = -normalize(round(view.towardSun * kSunSteps));
  const Mat4 worldToLight =
      inverted(composeMatrix({}, lookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp)));
  // Moving by whole texels keeps the edges still while the camera moves.
  const Vec3 center =
      round(transformPoint(worldToLight, view.eye.at(kForward * distance * kShadowLead)) / texel) * texel;
  const Vec3 low = center - radius;
  const Vec3 high = center + radius;
  const Mat4 worldToClip = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kCasterReach, high.z) * worldToLight;
  return {worldToClip, Frustum(worldToClip), mapSize, texel, distance};
}

void takeSun(View& view, const Camera& camera, const RenderSettings& settings) {
  const Ref<Light> sun = settings.effectiveSun();
  if (!sun || !sun->isRunning()) return;
  view.towardSun = -sun->object().forward();
  view.sunLight = lightOf(sun->color) * sun->intensity;

  const QualityLevel& quality = Quality::current();
  if (!camera.drawsShadows || sun->shadows == Shadows::None || sun->intensity < kFaintestShadowingSun) return;
  const float strength = fractionBetween(kShadowlessOvercast, 0, settings.globals.getFloat("_SkyOvercast"));
  if (quality.shadowMapSize == 0 || strength <= 0) return;
  // A small scene keeps its shadows all the way across at any quality.
  const float reach = std::max(settings.shadowDistance * quality.shadowDistanceScale,
                               std::min(settings.shadowDistance, kShortestCutShadows));
  view.shadow = fitShadow(view, reach, quality.shadowMapSize);
  view.shadow->strength = strength;
  view.shadow->soft = quality.softShadows && sun->shadows == Shadows::Soft;
}

LocalLight localLightOf(const Light& light) {
  LocalLight local{light.object().position(), light.range, lightOf(light.color) * light.intensity,
                   light.object().forward()};
  if (light.kind == LightType::Spot) {
    local.innerCosine = cosDegrees(light.spotAngle / 2 * kSpotCore);
    local.outerCosine = cosDegrees(light.spotAngle / 2);
  }
  return local;
}

/// The lights that matter most, faded so that none pops as another takes its place.
std::vector<LocalLight> pickLights(const View& view, std::size_t count) {
  std::vector<LocalLight> lights;
  for (const Ref<Light>& light : Scenes::findAll<Light>()) {
    if (!light->isRunning() || light->kind == LightType::Directional || light->intensity <= 0) continue;
    const Vec3 position = light->object().position();
    const bool isSeen = view.frustum.touches({position - light->range, position + light->range});
    if (isSeen && light->range > 0) lights.push_back(localLightOf(*light));
  }
  const auto remoteness = [&](const LocalLight& light) {
    const float away = distance(light.position, view.eye.position);
    return square(away) / (away + light.range);
  };
  std::ranges::stable_sort(lights, {}, remoteness);
  const float limit = lights.size() > count ? std::min(remoteness(lights[count]), kFarthestLight) : kFarthestLight;
  lights.resize(std::min(lights.size(), count));
  for (LocalLight& light : lights) light.color *= 1 - smoothStep(limit * kLightFadeFrom, limit, remoteness(light));
  std::erase_if(lights, [](const LocalLight& light) { return light.color == Vec3(); });
  return lights;
}

float fogReachOf(const RenderSettings& settings) {
  switch (settings.fogMode) {
    case FogMode::Linear: return settings.fogEnd;
    case FogMode::Exponential: return kOpaqueFogDepth / settings.fogDensity;
    case FogMode::ExponentialSquared: return std::sqrt(kOpaqueFogDepth) / settings.fogDensity;
  }
  return kInfinity;
}

}  // namespace

bool LocalLight::reaches(const Bounds& box) const {
  if (lengthSquared(box.closestPoint(position) - position) > square(range)) return false;
  const bool isBehind = dot(box.center() - position, direction) + dot(box.size() * 0.5f, abs(direction)) < 0;
  return outerCosine < 0 || !isBehind;
}

View::View(const Camera& camera)
    : eye(camera.object().pose()),
      orthographic(camera.orthographic),
      orthographicHalfExtent(orthographic ? Vec2(camera.aspect(), 1) * camera.orthographicSize : Vec2()),
      cornerSlope(Vec2(camera.aspect(), 1) * std::tan(toRadians(camera.fieldOfView) / 2)),
      pixelSlope(orthographic ? 0 : 2 * cornerSlope.y / static_cast<float>(camera.drawnSize().y)),
      worldToClip(camera.projectionMatrix() * camera.viewMatrix()),
      frustum(worldToClip),
      detailScale(Quality::current().detailScale * camera.detailMagnification),
      pixelLighting(Quality::current().pixelLighting),
      clusterShare(Quality::current().clusterShare) {
  for (int layer = 0; layer < static_cast<int>(layerReach.size()); ++layer) {
    layerReach.at(layer) = (camera.cullingMask & layerBit(layer)) != 0 ? camera.reach(layer) : -1;
  }
  const RenderSettings& settings = RenderSettings::current();
  fog = settings.fog && camera.drawsFog;
  if (fog) fogReach = fogReachOf(settings);
  takeSun(*this, camera, settings);
  lights = pickLights(*this, Quality::current().localLights);
}

}  // namespace lumbreck
