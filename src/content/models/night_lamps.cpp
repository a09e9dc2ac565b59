/*
 * Fits a scene object with a light and a halo sprite, then hands both to a NightLamp. The three
 * public functions choose the light's kind, colour, strength and reach; each then calls
 * addNightLamp, which hangs the halo beneath the light's object. The halo's sprite and material
 * are cached and shared between lamps, while its size and colour are set for each.
 */
#include "content/models/night_lamps.h"

#include "engine/core/resources.h"
#include "engine/render/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/environment/night_lamp.h"

namespace lumbreck {
namespace {

constexpr Color kHeadlightColor = rgb(0xfff2d6);
constexpr Color kLanternColor = rgb(0xffd9a0);

/// A sprite one metre across: a bright core in a wide, faint glow.
std::shared_ptr<Sprite> makeHalo() {
  constexpr int kSize = 64;
  Bitmap glow(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixels to the range -1 to 1, so `inward` is near 1 in the middle and 0 from the
      // circle's edge outward, corners included. Halfway out, the wide term gives 0.35 * 0.25 =
      // 0.09 and the core under 0.01.
      const float inward = clamp01(1 - length(Vec2(x, y) * (2.f / (kSize - 1)) - 1.f));
      glow.at(x, y) = pack(kWhite.withAlpha(0.35f * square(inward) + std::pow(inward, 7.f)));
    }
  }
  return std::make_shared<Sprite>(
      Sprite{.texture = std::make_shared<Texture>(std::move(glow)), .pixelsPerUnit = kSize});
}

void addNightLamp(Light& light, Vec3 haloOffset, float haloSize) {
  SceneObject& object = light.object().addChild("Halo", haloOffset);
  object.setLocalScale(haloSize);
  auto& halo = object.add<SpriteRenderer>(Resources::cached<Sprite>("Lamps/Halo", makeHalo));
  halo.material = Resources::cached<Material>("Lamps/Halo", [] { return Material::unlit(kWhite, Blend::Additive); });
  halo.color = light.color.withAlpha(0.8f);
  halo.facesCamera = true;
  light.object().add<NightLamp>(light, halo);
}

}  // namespace

void addHeadlight(SceneObject& mount) {
  auto& light = mount.add<Light>(LightType::Spot, kHeadlightColor, 5.f);
  light.range = 95;
  light.spotAngle = 42;
  addNightLamp(light, {0, 0, 0.35f}, 2.4f);
}

void addWorkLight(SceneObject& mount) {
  auto& light = mount.add<Light>(LightType::Spot, kHeadlightColor, 2.f);
  light.range = 28;
  light.spotAngle = 100;
  addNightLamp(light, {}, 0.6f);
}

void addLantern(SceneObject& parent, Vec3 localPosition, float range) {
  auto& light = parent.addChild("Lantern", localPosition).add<Light>(LightType::Point, kLanternColor, 1.15f);
  light.range = range;
  addNightLamp(light, {}, 3);
}

}  // namespace lumbreck
