/*
 * Describes falling rain and snow as particle settings and hangs them on inactive objects, so that
 * nothing falls until a caller switches one on. The light and heavy variants of a kind share one
 * recipe and differ in cluster size, in the look of a drop or flake and in how far the fall leans.
 * The lightning bolt is separate: a glowing line under a given parent, whose points are left for
 * the caller to place.
 */
#include "content/scenes/outdoors/weather_effects.h"

#include "engine/render/camera.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/texture.h"

namespace lumbreck {
namespace {

// Rain keeps at most 250 × 1.3 = 325 of these alive and snow 75 × 4.8 = 360, so the rate can about
// double before the limit bites.
constexpr int kMostParticles = 800;
/// Keeps rain and snow out of a cab.
constexpr float kDryRadius = 3.6f;

// The rates leave room for the boost at speed within the particle limit; the clusters make up the density.
ParticleSettings rain(int cluster, float alpha, float slant) {
  // The emitter is moved upwind by 18 times the slant, so that leaning rain still comes down
  // around the centre: at a slant of 0.2 it starts 3.6 to the side and drifts back as much in 18
  // units of fall.
  return {.rate = 250,
          .maxParticles = kMostParticles,
          .shapeSize = {30, 0, 34},
          .shapeCenter = {-18 * slant, 0, 4},
          .direction = normalize(Vec3(slant, -1, 0)),
          .spreadDegrees = 1.5f,
          .speed = {20, 24},
          .lifetime = {1.15f, 1.3f},
          .size = {0.03f, 0.045f},
          .streakSeconds = 0.05f,
          .startColor = rgb(0xe6eefa, alpha),
          .fadeIn = 0.1f,
          .fadeOut = 0.05f,
          .nearFade = kDryRadius,
          .cluster = cluster,
          .clusterRadius = 2,
          .collision = {.enabled = true, .splashes = true}};
}

// The upwind shift allows for 9 units of fall here: at a wind of 0.45 the emitter sits 4.05 to the
// side.
ParticleSettings snow(int cluster, float largestFlake, float wind) {
  return {.rate = 75,
          .maxParticles = kMostParticles,
          .shapeSize = {32, 0, 36},
          .shapeCenter = {-9 * wind, 0, 4},
          .direction = normalize(Vec3(wind, -1, 0)),
          .spreadDegrees = 8,
          .speed = {3.4f, 4.6f},
          .lifetime = {3.4f, 4.8f},
          .flutter = 0.3f,
          .size = {largestFlake / 2, largestFlake},
          .fadeOut = 0.1f,
          .nearFade = kDryRadius,
          .cluster = cluster,
          .clusterRadius = 2.5f,
          .collision = {.enabled = true}};
}

SceneObject& buildEffect(const char* name, ParticleSettings settings) {
  SceneObject& object = SceneObject::createInactive(name);
  object.add<ParticleSystem>(std::move(settings));
  return object;
}

/// Across the bolt: a white core in a violet glow.
std::shared_ptr<Texture> boltTexture() {
  constexpr int kRows = 64;
  Bitmap across(1, kRows);
  for (int row = 0; row < kRows; ++row) {
    // Runs from 0 at both outer rows to almost 1 in the middle. Row 16 gives 0.51, which is short
    // of the core and has a glow with an alpha of 0.5 × 0.51² = 0.13.
    const float inward = 1 - std::abs(static_cast<float>(row) * 2 / (kRows - 1) - 1);
    const float core = smoothStep(0.82f, 0.94f, inward);
    across.at(0, row) = pack(lerp(rgb(0x9c9cff, 0.5f * square(inward)), kWhite, core));
  }
  return std::make_shared<Texture>(std::move(across));
}

}  // namespace

SceneObject& buildLightRain() { return buildEffect("LightRain", rain(6, 0.6f, 0.06f)); }

SceneObject& buildHeavyRain() { return buildEffect("HeavyRain", rain(14, 0.75f, 0.2f)); }

SceneObject& buildLightSnow() { return buildEffect("LightSnow", snow(9, 0.17f, 0.1f)); }

SceneObject& buildHeavySnow() { return buildEffect("HeavySnow", snow(21, 0.19f, 0.45f)); }

LineRenderer& addLightningBolt(SceneObject& parent) {
  constexpr int kBoltPoints = 15;
  SceneObject& object = parent.addChild("LightningBolt");
  object.setLayer(Camera::kHorizonLayer);
  auto& bolt = object.add<LineRenderer>();
  bolt.points.resize(kBoltPoints);
  bolt.startWidth = 5;
  bolt.endWidth = 3;
  bolt.startColor = kWhite.withAlpha(0.5f);
  bolt.material = Material::unlit(kWhite, Blend::Additive);
  bolt.material->twoSided = true;
  bolt.material->setKeyword("NO_FOG", true);
  bolt.material->setTexture("_MainTex", boltTexture());
  return bolt;
}

}  // namespace lumbreck
