#include "content/scenes/character/photo_studio.h"

#include <algorithm>
#include <cmath>

#include "content/models/characters/character.h"
#include "content/models/characters/wardrobe.h"
#include "content/scenes/character/customizer_widgets.h"
#include "engine/core/jobs.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/ui/canvas.h"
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

MeshRenderer& addPart(SceneObject& stand, std::shared_ptr<Mesh> mesh, const Material& material) {
  auto& renderer = stand.addChild("Part").add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(material));
  renderer.castsShadows = false;
  renderer.material->setColor("_SkinColor", kSitterSkin);
  renderer.material->setColor("_HairColor", kSitterHair);
  renderer.material->setColor("_HairTint", kSitterHair);
  return renderer;
}

/// A part as a photograph's camera sees it, in its stand's space. The studio's parts are one-sided.
std::shared_ptr<Mesh> seenOf(const Mesh& part, const OrthographicCut& sight) {
  return std::make_shared<Mesh>(sight.seenOf(part.data()));
}

/// Gives a stand's parts their meshes only for the frame in which its camera takes the photograph. They are made in the
/// background when the photograph first shows, which draws the bare backdrop meanwhile, so that a wardrobe keeps no
/// meshes for photographs that may never show.
class Sitting final : public Component {
 public:
  using Make = std::function<std::shared_ptr<Mesh>()>;

  void add(MeshRenderer& part, Make make) { parts_.push_back({part, std::move(make)}); }

  void onEnable() override {
    Camera::preRender().subscribe(this, &Sitting::sit);
    Camera::postRender().subscribe(this, &Sitting::rise);
  }

  void onDisable() override {
    Camera::preRender().unsubscribe(this);
    Camera::postRender().unsubscribe(this);
  }

 private:
  struct Part {
    Ref<MeshRenderer> renderer;
    Make make;
  };

  bool isOwn(const Ref<Camera>& camera) const { return camera && camera->object().parent() == &object(); }
  bool isReady() const { return !isMaking_ && made_.size() == parts_.size(); }

  void sit(Ref<Camera> camera) {
    if (!isOwn(camera)) return;
    if (!isReady()) {
      makeParts();
      return;
    }
    for (std::size_t part = 0; part < parts_.size(); ++part) parts_[part].renderer->mesh = made_[part];
  }

  void rise(Ref<Camera> camera) {
    if (!isOwn(camera) || !isReady()) return;
    for (Part& part : parts_) part.renderer->mesh = nullptr;
    made_.clear();
    camera->setEnabled(false);
  }

  void makeParts() {
    if (isMaking_) return;
    isMaking_ = true;
    auto made = std::make_shared<std::vector<std::shared_ptr<Mesh>>>();
    std::vector<Make> makes;
    for (const Part& part : parts_) makes.push_back(part.make);
    Jobs::inBackground(
        [made, makes = std::move(makes)] {
          for (const Make& make : makes) made->push_back(make());
        },
        [sitting = Ref<Sitting>(this), made] {
          if (!sitting) return;
          sitting->made_ = std::move(*made);
          sitting->isMaking_ = false;
        });
  }

  std::vector<Part> parts_;
  std::vector<std::shared_ptr<Mesh>> made_;
  bool isMaking_ = false;
};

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

Quat PhotoStudio::Framing::view() const { return euler(pitch, 180 + yaw, 0); }

Vec3 PhotoStudio::Framing::eye() const { return center - view() * kForward * kCameraDistance; }

OrthographicCut PhotoStudio::Framing::sight() const { return {eye(), view(), Vec2(height / 2)}; }

int PhotoStudio::pixels() {
  // As the character canvas scales it, but no sharper than on a screen 1080 pixels high, as painted sprites are. An
  // even count puts the texels of a picture centred on the screen, as the offer's, on its pixels.
  const float scale = std::min(1.f, ui::Scaler{}.pixelsPerUnit(Vec2(Screen::size())));
  return std::max(2, 2 * static_cast<int>(std::lround(customizer_widgets::kOfferedPictureSize * scale / 2)));
}

ui::SpritePtr PhotoStudio::photograph(SceneObject& stand, const Framing& framing) {
  // Taken at the largest size that it is shown, it needs no mipmaps, which the driver would make by drawing, each time
  // after waiting for the rasteriser to finish the picture. Where the interface shows it smaller, it averages it over
  // each pixel.
  const auto picture = Texture::blank(pixels(), pixels());
  stand.addChild("Camera", framing.eye(), framing.view())
      .add<Camera>(CameraSettings{.orthographic = true,
                                  .orthographicSize = framing.height / 2,
                                  .farClip = kCameraDistance + 0.6f,
                                  .cullingMask = layerBit(kLayer),
                                  .background = Background::Color,
                                  .backgroundColor = kBackdrop,
                                  .target = picture,
                                  .drawsOnce = !stand.get<Sitting>(),
                                  .waitsUntilShown = true,
                                  .drawsShadows = false,
                                  .drawsFog = false});
  return ui::spriteOf(picture);
}

const PhotoStudio::Framing& PhotoStudio::hairFraming(int slot) {
  static constexpr Framing kFramings[] = {{kHeadCenter + Vec3(0, 0.025f, 0), 0.39f, -32},
                                          {kHeadCenter + Vec3(0, 0.012f, 0), 0.155f},
                                          {kHeadCenter + Vec3(0, -0.055f, 0.02f), 0.225f, -20}};
  return kFramings[slot];
}

ui::SpritePtr PhotoStudio::photographHair(const Hairstyle& style, int slot, Build build, const Sitter& sitter) {
  const Wardrobe& wardrobe = Wardrobe::of(build);
  SceneObject& stand = newStand();
  addPart(stand, sitter.head, *characterMaterial("FACE"))
      .material->setTexture(wardrobe.hair[slot].ShadowMapProperty, style.ShadowMap);
  addPart(stand, sitter.eyes, *characterMaterial("EYES"));
  Sitting& sitting = stand.add<Sitting>();
  const Framing& framing = hairFraming(slot);
  const auto addHair = [&](const std::function<std::shared_ptr<Mesh>()>& make) {
    sitting.add(addPart(stand, nullptr, *characterMaterial("HAIR")),
                [make, sight = framing.sight()] { return seenOf(*make(), sight); });
  };
  if (slot != kBrowSlot) addHair(wardrobe.hair[kBrowSlot].Hairstyles.front().RestMesh);
  if (style.RestMesh) addHair(style.RestMesh);
  return photograph(stand, framing);
}

ui::SpritePtr PhotoStudio::photographGarment(const Apparel& item, int variant, int slot) {
  constexpr float kMargin = 1.16f;
  constexpr Vec2 kAngles[] = {{-8, 4}, {-14, 8}, {-55, 8}, {-58, 22}};
  SceneObject& stand = newStand();
  MeshRenderer& part = addPart(stand, nullptr, *characterMaterial("CLOTH"));
  stand.add<Sitting>().add(part, item.RestMesh);
  Material& material = *part.material;
  material.twoSided = true;
  if (item.variant(variant)) item.variant(variant)->MaterialDefinitions.front().applyTo(material);
  const Bounds& bounds = item.RestBounds;
  const float extent = std::max(bounds.size().y, 0.82f * bounds.size().x + (slot >= kSockSlot ? 0.07f : 0));
  return photograph(stand, {bounds.center(), extent * kMargin, kAngles[slot].x, kAngles[slot].y});
}

void PhotoStudio::photographWardrobe(CharacterCustomization& customizer, Build build) {
  const Wardrobe& wardrobe = Wardrobe::of(build);
  for (int slot = 0; slot < std::ssize(customizer.HairTables); ++slot) {
    // Every style of the table is photographed from the same place, so the head and eyes are cut to what it sees once.
    const Framing& framing = hairFraming(slot);
    const OrthographicCut sight = framing.sight();
    const Sitter sitter{seenOf(*wardrobe.head, sight), seenOf(*wardrobe.eyes, sight)};
    auto table = std::make_shared<scrObj_Hair>(*customizer.HairTables[slot]);
    for (Hairstyle& style : table->Hairstyles) style.Icon = photographHair(style, slot, build, sitter);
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
    // Whole characters, of which a portrait shows the head and shoulders from the front.
    for (const Ref<SkinnedRenderer>& part :
         addPresetCharacter(stand, preset).object().findAllInTree<SkinnedRenderer>(Include::Inactive)) {
      part->cutsToPicture = true;
    }
    const float eyeLevel = isMalePreset(preset) ? 1.625f : 1.59f;
    portraits.push_back(photograph(stand, {kUp * eyeLevel, 0.46f, -12, 3}));
  }
  return portraits;
}

}  // namespace lumbreck
