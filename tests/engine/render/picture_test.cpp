// What ends up in the pixels of a real frame.
#include <algorithm>
#include <span>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/scatter_renderer.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/render_test.h"

namespace lumbreck {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

testing::AssertionResult looksLike(Color seen, Color expected) {
  const Color off = seen - expected;
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "saw " << seen.r << ' ' << seen.g << ' ' << seen.b;
}

class PictureTest : public RenderTest {
 protected:
  PictureTest() {
    Screen::display() = {.width = 256, .height = 144};
    RenderSettings::current().fog = false;
    camera.background = Background::Color;
  }

  static MeshRenderer& addBox(Vec3 position, Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& object = SceneObject::create("Box");
    object.setPosition(position);
    object.setLocalScale(size);
    return object.add<MeshRenderer>(cubeMesh(), std::move(material));
  }
  static MeshRenderer& addFlatBox(Vec3 position, Color color) {
    return addBox(position, Vec3(2), Material::unlit(color, color.a < 1 ? Blend::Alpha : Blend::Opaque));
  }
  /// A grey floor at height 0, seen from above.
  MeshRenderer& addFloor() {
    camera.object().setPosition({0, 14, -14});
    camera.object().lookAt({});
    return addBox({0, -0.5f, 0}, {60, 1, 60}, Material::lit(kGrey));
  }
  Color colorAt(Vec3 world) {
    const glm::ivec2 pixel(camera.worldToScreen(world));
    return unpack(draw().at(pixel.x, pixel.y));
  }
  float brightnessAt(Vec3 world) { return colorAt(world).luminance(); }

  Camera& camera = addCamera({0, 0, -10}, {});
};

TEST_F(PictureTest, AThingOutOfSightStillShadesTheGround) {
  MeshRenderer& floor = addFloor();
  addSun(45, 90);
  MeshRenderer& caster = addBox({-30, 30, 0}, Vec3(4), Material::lit(kGrey));
  const float sunlit = brightnessAt({0, 0, 8});
  for (const int level : {2, 3, 4}) {
    Quality::setLevel(level);
    EXPECT_LT(brightnessAt({}), sunlit * 0.75f) << level;
    EXPECT_NEAR(brightnessAt({8, 0, 0}), sunlit, 0.01f) << level;
  }

  floor.receivesShadows = false;
  EXPECT_NEAR(brightnessAt({}), sunlit, 0.01f);
  floor.receivesShadows = true;
  caster.castsShadows = false;
  EXPECT_NEAR(brightnessAt({}), sunlit, 0.01f);
}

TEST_F(PictureTest, LampsLightWhatIsInTheirRangeAndCone) {
  addFloor();
  const float unlit = brightnessAt({});
  SceneObject& object = SceneObject::create("Lamp");
  object.setPose({{0, 4, 0}, euler(90, 0, 0)});
  auto& lamp = object.add<Light>(LightType::Point, kWhite, 2.f);
  EXPECT_GT(brightnessAt({4, 0, 0}), unlit + 0.1f);
  EXPECT_NEAR(brightnessAt({10, 0, 0}), unlit, 0.01f);

  lamp.kind = LightType::Spot;
  EXPECT_GT(brightnessAt({}), unlit + 0.1f);
  EXPECT_NEAR(brightnessAt({4, 0, 0}), unlit, 0.01f);
}

TEST_F(PictureTest, FarThingsAndTheHorizonMeetInTheFogColour) {
  RenderSettings& settings = RenderSettings::current();
  settings.fog = true;
  settings.fogColor = {0.8f, 0.6f, 0.2f};
  settings.fogDensity = 0.02f;
  camera.background = Background::Sky;
  addBox({0, 0, 350}, {100, 100, 100}, Material::lit(kBlue));
  addBox({1, 0, -8}, Vec3(0.5f), Material::lit(kBlue));
  for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
    settings.fogMode = mode;
    EXPECT_TRUE(looksLike(colorAt({0, 0, 300}), settings.fogColor));
    EXPECT_TRUE(looksLike(colorAt({-200, 0, 300}), settings.fogColor));
    EXPECT_LT(colorAt({1, 0, -8}).r, 0.08f);
  }
}

TEST_F(PictureTest, BlendedThingsAreDrawnByOrderThenFromFarToNear) {
  addFlatBox({0, 0, 0}, kRed.withAlpha(0.5f));
  MeshRenderer& far = addFlatBox({0, 0, 5}, kBlue.withAlpha(0.5f));
  EXPECT_TRUE(looksLike(colorAt({}), {0.5f, 0, 0.25f}));
  far.sortingOrder = 1;
  EXPECT_TRUE(looksLike(colorAt({}), {0.25f, 0, 0.5f}));
  addFlatBox({0, 0, -4}, kGreen);
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));
}

TEST_F(PictureTest, ARenderersOwnValuesHoldOverASharedMaterialAlsoWhenMirrored) {
  const auto shared = Material::unlit(kRed, Blend::Opaque);
  addBox({-4, 0, 0}, Vec3(2), shared);
  addBox({0, 0, 0}, Vec3(2), shared).properties.setColor("_Color", kGreen);
  addBox({4, 0, 0}, {-2, 2, 2}, shared).ownMaterial().setColor("_Color", kBlue);
  addBox({4, 0, 0}, Vec3(1), shared);
  EXPECT_TRUE(looksLike(colorAt({-4, 0, 0}), kRed));
  EXPECT_TRUE(looksLike(colorAt({0, 0, 0}), kGreen));
  EXPECT_TRUE(looksLike(colorAt({4, 0, 0}), kBlue));
}

TEST_F(PictureTest, CamerasStackByDepthAndDrawTheirLayersWithinReach) {
  addFlatBox({}, kRed);
  SceneObject& behind = addFlatBox({0, 0, 10}, kGreen).object();
  behind.setLayer(3);
  Camera& second = addCamera({0, 0, -10}, {});
  second.settings() = {.depth = 1, .cullingMask = layerBit(3), .background = Background::Keep};
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));
  second.layerCullDistances[3] = 15;
  EXPECT_TRUE(looksLike(colorAt({}), kRed));

  second.settings() = {.farClip = 5, .depth = 1, .background = Background::Color, .backgroundColor = kBlue};
  EXPECT_TRUE(looksLike(colorAt({}), kBlue));
  behind.setLayer(Camera::kLandscapeLayer);
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));
  second.viewport = {{0, 0}, {0.25f, 1}};
  EXPECT_TRUE(looksLike(colorAt({}), kRed));
  EXPECT_TRUE(looksLike(colorAt({-9, 4, 0}), kBlue));
}

TEST_F(PictureTest, SlantingEdgesAreSmoothedAtHighQuality) {
  addFlatBox({}, kWhite).object().setRotation(axisAngle(kForward, 12));
  const auto greyPixels = [this] {
    const Bitmap picture = draw();
    return std::count_if(picture.data(), picture.data() + picture.width() * picture.height(),
                         [](Color32 pixel) { return pixel.g > 40 && pixel.g < 215; });
  };
  EXPECT_GT(greyPixels(), 30);
  EXPECT_TRUE(looksLike(colorAt({}), kWhite));
}

TEST_F(PictureTest, LowerQualitiesDrawTheWorldSmallerAndStretchItUnderASharpInterface) {
  camera.orthographic = true;
  camera.allowsMultisampling = false;  // so that only stretching softens the edges
  addFlatBox({4, 0, 0}, kWhite);
  const Color32 green = pack(kGreen);
  const Overlay overlay{
      .vertices = {{{8, 8}, {}, green}, {{8, 40}, {}, green}, {{40, 40}, {}, green}, {{40, 8}, {}, green}},
      .indices = {0, 1, 2, 0, 2, 3},
      .batches = {{.indexCount = 6}}};
  const auto isBetween = [](std::uint8_t value) { return value > 40 && value < 215; };
  for (const auto& [level, isStretched] : {std::pair(4, false), {2, true}}) {
    Quality::setLevel(level);
    const Bitmap picture = draw(overlay);
    const std::span pixels(picture.data(), static_cast<std::size_t>(picture.width() * picture.height()));
    const auto softWorld = std::ranges::count_if(pixels, [&](Color32 pixel) { return isBetween(pixel.r); });
    const auto softInterface =
        std::ranges::count_if(pixels, [&](Color32 pixel) { return pixel.r < 10 && isBetween(pixel.g); });
    EXPECT_EQ(softWorld > 0, isStretched) << level;
    EXPECT_EQ(softInterface, 0) << level;
    EXPECT_TRUE(looksLike(colorAt({4, 0, 0}), kWhite)) << level;
    EXPECT_TRUE(looksLike(colorAt({4, 2, 0}), kBlack)) << level;
    EXPECT_TRUE(looksLike(colorAt({1, 0, 0}), kBlack)) << level;
  }
}

TEST_F(PictureTest, TheSunsHighlightOnAGlossyThingCloseByShowsAtHigherQualitiesOnly) {
  constexpr std::uint8_t kGlossy = 255;
  MeshData glossy = cubeMesh()->data();
  for (Vertex& vertex : glossy.vertices) vertex.finish.gloss = kGlossy;
  SceneObject& box = SceneObject::create("Box");
  box.setLocalScale(Vec3(4));
  box.add<MeshRenderer>(std::make_shared<Mesh>(std::move(glossy)), Material::lit(kGrey));
  // From behind the camera, so that the face toward it mirrors the sun at its middle.
  addSun(0, 0);
  for (const auto& [level, showsHighlight] : {std::pair(1, false), {2, false}, {3, true}, {4, true}}) {
    Quality::setLevel(level);
    const float middle = brightnessAt({0, 0, -2});
    const float nearEdge = brightnessAt({1.7f, 1.7f, -2});
    EXPECT_EQ(middle > nearEdge + 0.05f, showsHighlight) << level;
  }
}

TEST_F(PictureTest, ATexturePaintedLaterIsPaintedOnceAndOnlyWhenItShows) {
  const auto paintings = std::make_shared<int>(0);
  MeshRenderer& box = addFlatBox({0, 0, -50}, kWhite);
  box.material->setTexture("_MainTex", Texture::paintedLater(2, 2, [paintings] {
                             ++*paintings;
                             return Bitmap(2, 2, kGreen);
                           }));
  draw();
  EXPECT_EQ(*paintings, 0);
  box.object().setPosition({});
  draw();
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));
  EXPECT_EQ(*paintings, 1);
}

TEST_F(PictureTest, AFarTextureShowsTheMeanOfItsPixelsWhateverItsSizeAndAfterItsPixelsChange) {
  MeshRenderer& box = addFlatBox({0, 0, 40}, kWhite);
  for (const int side : {64, 96, 100}) {
    SCOPED_TRACE(side);
    Bitmap stripes(side, side, kRed);
    for (int y = 0; y < side; ++y) {
      for (int x = 1; x < side; x += 2) stripes.at(x, y) = pack(kGreen);
    }
    const auto texture = std::make_shared<Texture>(stripes, Sampling{.mipmaps = true});
    box.material->setTexture("_MainTex", texture);
    EXPECT_TRUE(looksLike(colorAt({0, 0, 39}), {0.5f, 0.5f, 0}));
    texture->edit() = Bitmap(side / 2, side, kBlue);
    EXPECT_TRUE(looksLike(colorAt({0, 0, 39}), kBlue));
  }
}

TEST_F(PictureTest, WhatOnlyTheGpuReadsIsDrawnFromItsCopyAndLetGoHere) {
  MeshRenderer& box = addFlatBox({}, kWhite);
  const auto cube = std::make_shared<Mesh>(cubeMesh()->data());
  cube->letGoOnceUploaded();
  box.mesh = cube;
  const auto picture = Texture::handedOver(Bitmap(2, 2, kGreen));
  box.material->setTexture("_MainTex", picture);
  draw();
  box.object().setPosition({0, 0.01f, 0});
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));

  EXPECT_TRUE(cube->data().vertices.empty());
  EXPECT_EQ(cube->triangleCount(), cubeMesh()->triangleCount());
  EXPECT_EQ(cube->bounds().max, cubeMesh()->bounds().max);
  EXPECT_EQ(picture->width(), 2);
  picture->lendPixels([](const Bitmap& pixels) { EXPECT_EQ(pixels.at(0, 0), pack(kClear)); });

  cube->replace(MeshData{});
  EXPECT_TRUE(looksLike(colorAt({}), camera.backgroundColor));
}

TEST_F(PictureTest, TheOverlayShowsACamerasTextureUprightAndClipped) {
  addFlatBox({0, 3, 0}, kRed);
  camera.target = std::make_shared<Texture>(Bitmap(64, 64));
  camera.backgroundColor = kBlue;
  camera.drawsOnce = true;
  const Color32 white = pack(kWhite);
  const Overlay overlay{.vertices = {{{0, 0}, {0, 0}, white},
                                     {{0, 100}, {0, 1}, white},
                                     {{100, 100}, {1, 1}, white},
                                     {{100, 0}, {1, 0}, white}},
                        .indices = {0, 1, 2, 0, 2, 3},
                        .batches = {{.texture = camera.target, .clip = {{0, 0}, {80, 100}}, .indexCount = 6}}};
  camera.waitsUntilShown = true;
  draw();
  EXPECT_TRUE(camera.isEnabled());
  draw(overlay);
  EXPECT_FALSE(camera.isEnabled());
  const Bitmap picture = draw(overlay);
  EXPECT_TRUE(looksLike(unpack(picture.at(50, 76)), kRed));
  EXPECT_TRUE(looksLike(unpack(picture.at(50, 24)), kBlue));
  EXPECT_TRUE(looksLike(unpack(picture.at(90, 24)), kBlack));
}

// A window shows the last picture from the screen's framebuffer while the next is begun.
TEST_F(PictureTest, TheScreenIsToldOnceBeforeAnythingDrawsIntoItAndAfterTheCamerasThatDrawElsewhere) {
  MeshRenderer& box = addFlatBox({}, kRed);
  Camera& mirror = addCamera({0, 0, 10}, {});
  mirror.target = std::make_shared<Texture>(Bitmap(64, 64));
  const glm::ivec2 middle(Screen::width() / 2, Screen::height() / 2);
  draw();
  box.material = Material::unlit(kGreen);
  int told = 0;
  const Bitmap picture = draw({}, [&] {
    ++told;
    EXPECT_GT(graphics().stats().triangles, 0) << "the mirror draws first";
    EXPECT_TRUE(looksLike(unpack(graphics().screenshot().at(middle.x, middle.y)), kRed));
  });
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(looksLike(unpack(picture.at(middle.x, middle.y)), kGreen));
}

TEST_F(PictureTest, AnOverlayThatCoversTheScreenSparesOnlyTheCamerasThatDrawOnIt) {
  addFlatBox({}, kRed);
  const Overlay cover{.coversScreen = true};
  draw(cover);
  EXPECT_EQ(stats().triangles, 0);
  camera.target = std::make_shared<Texture>(Bitmap(64, 64));
  draw(cover);
  EXPECT_GT(stats().triangles, 0);
}

TEST_F(PictureTest, ScatteredInstancesAreCulledAndSimplifiedEachByItself) {
  Camera::all().front()->allowsMultisampling = false;  // The edge filter would add to the counts.
  auto& scatter =
      SceneObject::create("Forest").add<ScatterRenderer>(cubeMesh(), Material::unlit(kWhite, Blend::Opaque));
  scatter.lods = {{25, quadMesh()}, {45, nullptr}};
  scatter.setInstances({{composeMatrix({-3, 0, 0}), kRed},
                        {composeMatrix({3, 0, 5}), kGreen},
                        {composeMatrix({0, 0, 25})},
                        {composeMatrix({0, 5, 45})},
                        {composeMatrix({0, 0, -20})}});
  EXPECT_TRUE(looksLike(colorAt({3, 0, 5}), kGreen));
  EXPECT_EQ(stats().triangles, 12 + 12 + 2);
  EXPECT_EQ(stats().drawCalls, 2);
  Quality::setLevel(1);
  draw();
  EXPECT_EQ(stats().triangles, 12 + 2);
  // A lens that doubles what it shows keeps detail twice as far.
  Quality::setLevel(Quality::kHighest);
  camera.detailMagnification = 2;
  draw();
  EXPECT_EQ(stats().triangles, 12 + 12 + 12 + 2);
}

TEST_F(PictureTest, ASkinnedMeshFollowsItsBonesAndBlendShapes) {
  MeshData data = quadMesh()->data();
  data.skin.resize(4);
  data.bindPoses = {Mat4()};
  data.blendShapes = {{"Tall", {{1, kUp * 2.f}, {2, kUp * 2.f}}}};
  auto& skinned = SceneObject::create("Body").add<SkinnedRenderer>(std::make_shared<Mesh>(data), Material::unlit(kRed));
  SceneObject& bone = SceneObject::create("Bone");
  bone.setPosition({5, 0, 0});
  EXPECT_TRUE(looksLike(colorAt({}), kRed));

  skinned.bones = {bone};
  skinned.setBlendShapeWeight(skinned.blendShapeIndex("Tall"), 50);
  EXPECT_TRUE(looksLike(colorAt({}), kBlack));
  EXPECT_TRUE(looksLike(colorAt({5, 1.2f, 0}), kRed));
  EXPECT_TRUE(looksLike(colorAt({5, 1.8f, 0}), kBlack));
}

TEST_F(PictureTest, ASkinnedMeshTakesTheTrianglesOfEachNewSource) {
  MeshData data = quadMesh()->data();
  data.skin.resize(4);
  data.bindPoses = {Mat4()};
  // Kept, as a level of detail would be.
  const auto whole = std::make_shared<Mesh>(data);
  auto& skinned = SceneObject::create("Body").add<SkinnedRenderer>(whole, Material::unlit(kRed));
  const auto middleOf = [&data](std::size_t triangle) {
    Vec3 sum;
    for (std::size_t corner = 0; corner < 3; ++corner)
      sum += data.vertices[data.indices[3 * triangle + corner]].position;
    return sum / 3.f;
  };
  EXPECT_TRUE(looksLike(colorAt(middleOf(1)), kRed));

  MeshData half = data;
  half.indices.resize(3);
  skinned.mesh = std::make_shared<Mesh>(half);
  EXPECT_TRUE(looksLike(colorAt(middleOf(0)), kRed));
  EXPECT_TRUE(looksLike(colorAt(middleOf(1)), kBlack));
}

TEST_F(PictureTest, ASkinnedMeshPosedWhollyOutOfSightIsNotSent) {
  camera.allowsMultisampling = false;  // The edge filter would add to the counts.
  MeshData data = quadMesh()->data();
  data.skin.resize(4);
  data.bindPoses = {Mat4()};
  auto& skinned = SceneObject::create("Body").add<SkinnedRenderer>(std::make_shared<Mesh>(data), Material::unlit(kRed));
  SceneObject& bone = SceneObject::create("Bone");
  skinned.bones = {bone};
  // Just behind the camera: what its limbs could reach comes into sight, the pose does not.
  bone.setPosition({0, 0, -10.2f});
  draw();
  EXPECT_EQ(stats().triangles, 0);
  bone.setPosition({});
  EXPECT_TRUE(looksLike(colorAt({}), kRed));
}

TEST_F(PictureTest, ACoverHidesASkinnedMeshsTrianglesFromSightButNotFromTheSun) {
  addFloor();
  addSun(90, 0);
  MeshData data = quadMesh()->data();
  data.skin.resize(4);
  data.bindPoses = {Mat4()};
  SceneObject& lid = SceneObject::create("Lid");
  lid.setPosition({0, 3, 0});
  lid.setRotation(euler(90, 0, 0));
  lid.setLocalScale(Vec3(6));
  auto& skinned = lid.add<SkinnedRenderer>(std::make_shared<Mesh>(data), Material::unlit(kRed, Blend::Opaque));
  const float sunlit = brightnessAt({8, 0, 8});
  EXPECT_TRUE(looksLike(colorAt({0, 3, 0}), kRed));
  EXPECT_LT(brightnessAt({0, 0, 0}), sunlit * 0.75f);

  skinned.setCover([](const Vertex&, const Vertex&, const Vertex&) { return true; });
  EXPECT_FALSE(looksLike(colorAt({0, 3, 0}), kRed));
  EXPECT_LT(brightnessAt({0, 0, 0}), sunlit * 0.75f);
  skinned.setCover({});
  EXPECT_TRUE(looksLike(colorAt({0, 3, 0}), kRed));
}

TEST_F(PictureTest, ASkinnedPartCutToAnOrthographicPictureShowsTheSameInFewerTriangles) {
  addSun(40, 60);
  camera.orthographic = true;
  camera.orthographicSize = 1.5f;
  camera.allowsMultisampling = false;  // The edge filter would add to the counts.
  MeshData data = cubeMesh()->data();
  data.skin.resize(data.vertices.size());
  data.bindPoses = {Mat4()};
  auto& skinned = SceneObject::create("Body").add<SkinnedRenderer>(std::make_shared<Mesh>(data), Material::lit(kGrey));
  // Posed, other faces look at the camera than at rest, and part of it lies beyond the picture's right edge.
  SceneObject& bone = SceneObject::create("Bone");
  bone.setPosition({2.4f, 0, 0});
  bone.setRotation(euler(30, 50, 0));
  skinned.bones = {bone};
  const Bitmap whole = draw();
  const int wholeTriangles = stats().triangles;

  skinned.cutsToPicture = true;
  const Bitmap cut = draw();
  EXPECT_LT(stats().triangles, wholeTriangles);
  EXPECT_TRUE(std::equal(whole.data(), whole.data() + whole.width() * whole.height(), cut.data()));
  EXPECT_FALSE(looksLike(colorAt({2.2f, 0, 0}), camera.backgroundColor));
}

TEST_F(PictureTest, SpritesAndLinesShowAndFollowChanges) {
  Bitmap halves(2, 1, kRed);
  halves.at(1, 0) = pack(kGreen);
  const auto texture = std::make_shared<Texture>(halves, Sampling{.smooth = false});
  auto& sprite = SceneObject::create("Sprite").add<SpriteRenderer>(
      std::make_shared<Sprite>(Sprite{.texture = texture, .pixelsPerUnit = 0.5f}));
  EXPECT_TRUE(looksLike(colorAt({-1, 0, 0}), kRed));
  sprite.flipX = true;
  EXPECT_TRUE(looksLike(colorAt({-1, 0, 0}), kGreen));
  texture->edit().at(1, 0) = pack(kBlue);
  EXPECT_TRUE(looksLike(colorAt({-1, 0, 0}), kBlue));

  auto& line = SceneObject::create("Line").add<LineRenderer>();
  line.material = Material::unlit(kWhite);
  line.startWidth = line.endWidth = 0.6f;
  for (const float height : {3.f, -3.f}) {
    line.points = {{-5, height, 0}, {5, height, 0}};
    EXPECT_TRUE(looksLike(colorAt({2, height, 0}), kWhite));
    EXPECT_TRUE(looksLike(colorAt({2, -height, 0}), kBlack));
  }
}

TEST_F(PictureTest, ARoofOrAShelterKeepsOutParticlesThatCollide) {
  SceneObject::create("Roof").add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, 2, 0));
  SceneObject& cloud = SceneObject::create("Cloud");
  cloud.setPosition({0, 4, 0});
  auto& drop = cloud.add<ParticleSystem>(ParticleSettings{
      .rate = 0, .burst = 1, .direction = -kUp, .spreadDegrees = 0, .speed = {4}, .lifetime = {3}, .glows = true});
  runSeconds(1);
  EXPECT_GT(brightnessAt({}), 0.5f);
  drop.collision.enabled = true;
  EXPECT_EQ(brightnessAt({}), 0);

  drop.collision.layers = 0;
  drop.emit(1);
  runSeconds(1);
  EXPECT_GT(brightnessAt({}), 0.5f);
  SceneObject::create("Room").add<ParticleShelter>(Bounds{Vec3(-1), Vec3(1)});
  EXPECT_EQ(brightnessAt({}), 0);
}

TEST_F(PictureTest, ParticlesThatWentUndrawnForAWhileAreStillStoppedWhenTheyAreDrawn) {
  SceneObject::create("Roof").add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, 2, 0));
  SceneObject& cloud = SceneObject::create("Cloud");
  cloud.setPosition({0, 4, 0});
  constexpr int kDrops = 100;
  cloud.add<ParticleSystem>(ParticleSettings{.rate = 0,
                                             .burst = kDrops,
                                             .direction = -kUp,
                                             .spreadDegrees = 0,
                                             .speed = {4},
                                             .lifetime = {3},
                                             .glows = true,
                                             .collision = {.enabled = true, .raysPerFrame = kDrops / 10}});
  runSeconds(1);
  EXPECT_EQ(brightnessAt({}), 0);
}

TEST_F(PictureTest, EveryWorldShaderCompilesInEveryLight) {
  addFloor();
  addSun();
  SceneObject::create("Lamp").add<Light>(LightType::Point);
  const std::pair<const char*, const char*> shadersAndKeywords[] = {{"Lit", ""},
                                                                    {"Unlit", "TAKES_SCENE_LIGHT"},
                                                                    {"Unlit", "NO_FOG"},
                                                                    {"Ground", ""},
                                                                    {"Water", ""},
                                                                    {"Outline", ""},
                                                                    {"RouteIndicator", ""},
                                                                    {"PrecisionParking/TrackPad", ""},
                                                                    {"Character", "BODY"},
                                                                    {"Character", "FACE"},
                                                                    {"Character", "EYES"},
                                                                    {"Character", "HAIR"},
                                                                    {"Character", "CLOTH"}};
  for (const auto& [shader, keyword] : shadersAndKeywords) {
    for (const Blend blend : {Blend::Cutout, Blend::Alpha}) {
      const auto material = Material::make(shader, blend);
      material->keywords = {keyword};
      material->twoSided = blend == Blend::Alpha;
      material->setTexture("_MainTex", softDotTexture());
      addBox({}, Vec3(1), material);
    }
  }
  draw();
  EXPECT_EQ(logLines, std::vector<std::string>());
}

TEST_F(PictureTest, WhatIsHiddenWhenTheSceneIsRehearsedIsDrawnWithoutCompiling) {
  addFloor();
  addSun();
  draw();
  // As the route ahead, which shows only near a junction, and a crash's sparks, made inactive until it happens.
  MeshRenderer& route = addBox({-4, 0, 0}, Vec3(1), Material::make("RouteIndicator", Blend::Alpha));
  route.setEnabled(false);
  MeshRenderer& sparks = addBox({4, 0, 0}, Vec3(1), Material::make("Unlit", Blend::Additive));
  sparks.material->setTexture("_MainTex", softDotTexture());
  sparks.object().setActive(false);
  // And what only a camera that draws into a picture sees, as a photograph taken when it first shows.
  constexpr int kStudioLayer = 13;
  MeshRenderer& sitter = addBox({0, -20, 0}, Vec3(1), Material::make("Character"));
  sitter.material->twoSided = true;
  sitter.object().setLayer(kStudioLayer);
  Camera& studio = addCamera({0, -20, -3}, {0, -20, 0});
  studio.cullingMask = layerBit(kStudioLayer);
  camera.cullingMask = ~layerBit(kStudioLayer);
  studio.drawsShadows = false;
  studio.background = Background::Color;
  studio.target = Texture::blank(32, 32);
  studio.waitsUntilShown = true;
  graphics().rehearse();
  route.setEnabled(true);
  sparks.object().setActive(true);
  studio.waitsUntilShown = false;
  draw();
  EXPECT_EQ(stats().shadersCompiled, 0);
  EXPECT_GT(stats().drawCalls, 3);
}

TEST_F(PictureTest, ABrokenShaderIsOneErrorAndTheRestIsDrawn) {
  const auto broken = Material::lit(kRed);
  broken->setKeyword("vColor=!", true);
  addBox({-4, 0, 0}, Vec3(2), broken);
  addBox({4, 0, 0}, Vec3(2), Material::make("No Such Shader"));
  addFlatBox({}, kGreen);
  draw();
  EXPECT_TRUE(looksLike(colorAt({}), kGreen));
  EXPECT_EQ(logLines.size(), 2);
  EXPECT_TRUE(logged("lit.glsl does not compile"));
  EXPECT_TRUE(logged("No Such Shader"));
}

TEST_F(PictureTest, ANewSceneStartsFromTheDefaultSettings) {
  RenderSettings::current().globals.setFloat("_SkyNight", 1);
  Scenes::add({"Next.scene", [] { RenderSettings::current().fogDensity = 0.5f; }});
  Scenes::load("Next");
  runFrames(3);
  EXPECT_FALSE(RenderSettings::current().globals.has("_SkyNight"));
  EXPECT_EQ(RenderSettings::current().fogDensity, 0.5f);
}

}  // namespace
}  // namespace lumbreck
