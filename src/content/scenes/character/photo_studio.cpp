#include "content/scenes/character/photo_studio.h"

#include "content/models/characters/character.h"
#include "content/models/characters/wardrobe.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck {
namespace {

constexpr Vec3 kUnderground{0, -60, 0};
constexpr float kStandSpacing = 4;
constexpr int kStandsInARow = 16;
constexpr float kCameraDistance = 1.5f;
constexpr Color kBackdrop = rgb(0x8fa6b8);
constexpr Color kSitterSkin = rgb(0xd9a582);
constexpr Color kSitterHair = rgb(0x4e301e);

Material& addPart(SceneObject& stand, std::shared_ptr<Mesh> mesh, const Material& material) {
  auto& renderer = stand.addChild("Part").add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(material));
  renderer.castsShadows = false;
  renderer.material->setColor("_SkinColor", kSitterSkin);
  renderer.material->setColor("_HairColor", kSitterHair);
  renderer.material->setColor("_HairTint", kSitterHair);
  return *renderer.material;
}

}  // namespace

PhotoStudio::PhotoStudio() : root_(SceneObject::create("PhotoStudio")) {
  root_.setPosition(kUnderground);
  root_.setLayer(kLayer);
}

SceneObject& PhotoStudio::newStand() {
  const int index = root_.childCount();
  // Facing the way the character on the turntable does, and so lit as it is.
  return root_.addChild("Stand", Vec3(index % kStandsInARow, 0, index / kStandsInARow) * kStandSpacing,
                        euler(0, 180, 0));
}

ui::SpritePtr PhotoStudio::photograph(SceneObject& stand, const Framing& framing) {
  const auto picture = Texture::blank(framing.pixels, framing.pixels, {.mipmaps = true});
  const Quat view = euler(framing.pitch, 180 + framing.yaw, 0);
  stand.addChild("Camera", framing.center - view * kForward * kCameraDistance, view)
      .add<Camera>(CameraSettings{.orthographic = true,
                                  .orthographicSize = framing.height / 2,
                                  .farClip = kCameraDistance + 0.6f,
                                  .cullingMask = layerBit(kLayer),
                                  .background = Background::Color,
                                  .backgroundColor = kBackdrop,
                                  .target = picture,
                                  .drawsOnce = true,
                                  .waitsUntilShown = true,
                                  .drawsShadows = false,
                                  .drawsFog = false});
  return ui::spriteOf(picture);
}

ui::SpritePtr PhotoStudio::photographHair(const Hairstyle& style, int slot, Build build) {
  constexpr Framing kFramings[] = {{kHeadCenter + Vec3(0, 0.025f, 0), 0.39f, -32},
                                   {kHeadCenter + Vec3(0, 0.012f, 0), 0.155f},
                                   {kHeadCenter + Vec3(0, -0.055f, 0.02f), 0.225f, -20}};
  const Wardrobe& wardrobe = Wardrobe::of(build);
  SceneObject& stand = newStand();
  addPart(stand, wardrobe.head, *characterMaterial("FACE"))
      .setTexture(wardrobe.hair[slot].ShadowMapProperty, style.ShadowMap);
  addPart(stand, wardrobe.eyes, *characterMaterial("EYES"));
  if (slot != kBrowSlot)
    addPart(stand, wardrobe.hair[kBrowSlot].Hairstyles.front().RestMesh, *characterMaterial("HAIR"));
  if (style.RestMesh) addPart(stand, style.RestMesh, *characterMaterial("HAIR"));
  return photograph(stand, kFramings[slot]);
}

ui::SpritePtr PhotoStudio::photographGarment(const Apparel& item, int variant, int slot) {
  constexpr float kMargin = 1.16f;
  constexpr Vec2 kAngles[] = {{-8, 4}, {-14, 8}, {-55, 8}, {-58, 22}};
  SceneObject& stand = newStand();
  Material& material = addPart(stand, item.RestMesh, *characterMaterial("CLOTH"));
  material.twoSided = true;
  if (item.variant(variant)) item.variant(variant)->MaterialDefinitions.front().applyTo(material);
  const Bounds& bounds = stand.findInTree<MeshRenderer>(Include::Inactive)->mesh->bounds();
  const float extent = std::max(bounds.size().y, 0.82f * bounds.size().x + (slot >= kSockSlot ? 0.07f : 0));
  return photograph(stand, {bounds.center(), extent * kMargin, kAngles[slot].x, kAngles[slot].y});
}

void PhotoStudio::photographWardrobe(CharacterCustomization& customizer, Build build) {
  for (int slot = 0; slot < std::ssize(customizer.HairTables); ++slot) {
    auto table = std::make_shared<scrObj_Hair>(*customizer.HairTables[slot]);
    for (Hairstyle& style : table->Hairstyles) style.Icon = photographHair(style, slot, build);
    customizer.HairTables[slot] = table;
  }
  for (int slot = 0; slot < std::ssize(customizer.ApparelTables); ++slot) {
    auto table = std::make_shared<scrObj_Apparel>(*customizer.ApparelTables[slot]);
    for (Apparel& item : table->Items) {
      for (int variant = 0; variant < std::ssize(item.Materials); ++variant) {
        item.Materials[variant].Icon = photographGarment(item, variant, slot);
      }
      item.Icon = item.Materials.empty() ? photographGarment(item, 0, slot) : item.Materials.front().Icon;
    }
    customizer.ApparelTables[slot] = table;
  }
}

std::vector<ui::SpritePtr> PhotoStudio::photographPresets() {
  std::vector<ui::SpritePtr> portraits;
  for (int preset = 0; preset < std::ssize(kPresetNames); ++preset) {
    SceneObject& stand = newStand();
    addPresetCharacter(stand, preset);
    const float eyeLevel = isMalePreset(preset) ? 1.625f : 1.59f;
    portraits.push_back(photograph(stand, {kUp * eyeLevel, 0.46f, -12, 3, 320}));
  }
  return portraits;
}

}  // namespace lumbreck
