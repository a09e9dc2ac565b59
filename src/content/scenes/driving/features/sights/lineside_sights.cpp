// {"at": 700, "balloon": "left"}     a hot-air balloon that drifts over the line as the train comes
// {"at": 700, "wall": "left"}        140 m of wall that follows the line
// {"at": 700, "waterfall": "left"}   a crag with water falling into a pool
#include "content/modelling/scrolling_strip.h"
#include "content/scenes/driving/features/sights/sight.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/world/movers/simple_movers.h"
#include "game/world/movers/spline_wall_generator.h"
#include "game/world/movers/surface_effects.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

// Three unrelated sights share this code: a balloon set drifting by a trigger, a wall that is
// generated along a spline, and a waterfall made of rocks and scrolling textures. The balloon
// reserves no ground, as it hangs in the air. The wall's `plan` collects the feet that its `build`
// threads the spline through, so it must run first and just once. The waterfall works out its
// place anew in each step from the same offset. Shapes and colours that vary are drawn from the
// level's seed.
class Balloon final : public Sight {
 public:
  explicit Balloon(const Json& json) : Sight(json, "balloon") {}

  void build(LevelContext& level) override {
    const Pose ground = beside(level.layout, kOffset);
    // Both points share x and z, so the maximum picks the higher ground: a hill lifts the balloon,
    // while a valley does not lower it.
    const Vec3 start = glm::max(ground.position, level.scenery.onGround(ground.position)) + kUp * kHeight;
    SceneObject& balloon = level.addMarker("Balloon", {{ground.position.x, start.y, ground.position.z}});
    balloon.setLayer(Camera::kLandscapeLayer);
    balloon.add<MeshRenderer>(draw(level.file.seed + static_cast<std::uint32_t>(at)));
    // The rotation turns the drift's z toward the line. It rises 0.2 for every 1.1 across, so it
    // has gained about 8 m by the time it has covered the 45 m to the track.
    auto& drift = balloon.add<Movement>(ground.rotation * towardLine() * kDrift);
    drift.setEnabled(false);
    // With `at` at 300 the trigger would lie at -200, before the train's starting place, so it is
    // moved up to the start.
    level.whenTrainReaches(std::max(at - kDriftsFrom, level.start), [drift = Ref(&drift)] { drift->setEnabled(true); });
  }

 private:
  static constexpr float kOffset = 45;
  static constexpr float kHeight = 17;
  static constexpr Vec3 kDrift{0, 0.2f, 1.1f};
  static constexpr float kDriftsFrom = 500;

  static std::shared_ptr<Mesh> draw(std::uint32_t seed) {
    constexpr std::array kCloths{rgb(0xd9412f), rgb(0x2f7fc4), rgb(0xf0a52b), rgb(0x3f9e6a)};
    // Must be even, or two gores of the same colour would meet where the ring closes.
    constexpr int kGores = 16;
    const Outline profile{{1, 3},        {2.6f, 5.2f},  {5, 8.4f}, {6.4f, 11.4f},
                          {6.5f, 13.8f}, {5.3f, 16.4f}, {3, 18},   {0.3f, 18.6f}};
    std::vector<Points> rings;
    for (const Vec2& ring : profile) rings.push_back(layerAt(ellipseOutline(Vec2(ring.x), kGores), kUp * ring.y));
    const auto paintOf = [&](int ring, int gore) {
      // Seed 6 gives cloth 6 % 4 = 2, and the band at ring 3 takes the next one, 3. The remainder
      // keeps any seed within the array.
      return Paint{gore % 2 == 0 ? kCloths[(seed + (ring == 3 ? 1 : 0)) % kCloths.size()] : rgb(0xf6efdc), kSatin};
    };
    MeshBuilder mesh;
    mesh.loft(rings, {.creaseDegrees = 60, .paintOf = paintOf});
    mesh.paint(rgb(0x9a6d3c)).bevelBox(kUp * 0.55f, {1.5f, 1.1f, 1.5f}, 0.12f);
    // The rods start 0.1 m inside the basket and end 0.1 m above the envelope's lowest ring, so no
    // gap shows at either end.
    for (const Vec2& corner : rectOutline(Vec2(1.3f)))
      mesh.rod({corner.x, 1, corner.y}, {corner.x, 3.1f, corner.y}, 0.04f, 3);
    mesh.paint(rgb(0xffb43c), kGlowing).cone(kUp * 2.1f, kUp * 3.2f, 0.25f, 0, 6);
    return mesh.build();
  }
};

class Wall final : public Sight {
 public:
  explicit Wall(const Json& json) : Sight(json, "wall") {}

  void plan(LevelPlan& plan) override {
    for (int post = 0; post < kPosts; ++post) {
      const Pose foot = beside(plan.layout, kOffset, kPostSpacing * static_cast<float>(post));
      plan.scenery.clearAreas.push_back({foot, {4, kPostSpacing}});
      // Sinking the feet by 1.5 m leaves 2.5 m of the 4 m wall above the ground level at each
      // post.
      feet_.push_back(foot.position - kUp * kFooting);
    }
  }

  void build(LevelContext& level) override {
    SceneObject& wall = level.props.addChild("Wall");
    Spline::through(wall, feet_);
    auto material = Material::lit(kWhite);
    material->setTexture("_MainTex", tilingTexture(masonry));
    // The renderer starts without a mesh, since the generator makes it. The spline, the material
    // and the two settings below are in place before `GenerateWallMesh` is called.
    wall.add<MeshRenderer>(nullptr, material);
    auto& generator = wall.add<SplineWallGenerator>();
    generator.wallHeight = kHeight;
    generator.textureTiling = 1 / kHeight;
    generator.GenerateWallMesh();
  }

 private:
  /// Further out than the static view rides, which would otherwise see only its top.
  static constexpr float kOffset = 12;
  static constexpr int kPosts = 8;
  static constexpr float kPostSpacing = 20;
  /// It reaches down into the bank.
  static constexpr float kFooting = 1.5f;
  static constexpr float kHeight = 4;

  // Colours one tile of 4 blocks by 8 courses, with every other course shifted by half a block.
  // The joints are equally thick both ways: 0.06 / 4 and 0.12 / 8 are both 0.015 of the tile.
  static Color masonry(Vec2 point) {
    constexpr Vec2 kBlocks{4, 8};
    const float course = std::floor(point.y * kBlocks.y);
    const Vec2 place = point * kBlocks + Vec2(std::fmod(course, 2.f) / 2, 0);
    if (wrap(place.x, 1) < 0.06f || wrap(place.y, 1) < 0.12f) return rgb(0x8b8378);
    // The seed is the block's number in the tile, so all its points get one shade. Wrapping the
    // column joins the block that a shifted course cuts at the tile's edge: x = 0.95 gives 3.8 +
    // 0.5, column 4, which wraps to 0, the same as x = 0.05.
    Random block(static_cast<std::uint64_t>(course * kBlocks.x + wrap(std::floor(place.x), kBlocks.x)));
    return rgb(0xc2ab8c).shaded(block.range(0.82f, 1.08f));
  }

  std::vector<Vec3> feet_;
};

class Waterfall final : public Sight {
 public:
  explicit Waterfall(const Json& json) : Sight(json, "waterfall") {}

  void plan(LevelPlan& plan) override {
    plan.scenery.clearAreas.push_back({beside(plan.layout, kOffset), {44, 56}, ClearArea::Ground::Level});
  }

  void build(LevelContext& level) override {
    const Pose foot = beside(level.layout, kOffset);
    // Half toward the line, half toward the train that is coming.
    SceneObject& crag =
        level.addMarker("Waterfall", {foot.position, foot.rotation * axisAngle(kUp, -145 * signOf(side))});
    crag.setLayer(Camera::kLandscapeLayer);
    crag.add<MeshRenderer>(drawCrag(level.file.seed));
    MeshBuilder pool;
    crag.addChild("Pool").add<MeshRenderer>(pool.paint(rgb(0x4a9ab5)).disc({0, 0.25f, 6}, kPoolRadius, kUp, 18).build(),
                                            Material::make("Water"));
    auto foam = Material::lit(kWhite);
    foam->setTexture("_MainTex", tilingTexture(streaks));
    SceneObject& fall = crag.addChild("Fall");
    fall.add<MeshRenderer>(drawFall(), foam).castsShadows = false;
    auto& flow = fall.add<WaterFallmOVE>();
    flow.horizontalScrollSpeed = 0;
    flow.verticalScrollSpeed = -0.7f;
    // Where the fall lands, the churned water drifts away across the pool.
    MeshBuilder churn;
    SceneObject& churned = crag.addChild("Churn");
    // The churn lies 5 cm above the pool so that it stays visible.
    churned.add<MeshRenderer>(churn.disc({0, 0.3f, 3.5f}, kChurnRadius, kUp, 18).build(), foam).castsShadows = false;
    churned.add<ScrollingTextures>();
  }

 private:
  static constexpr float kOffset = 27;
  static constexpr float kHeight = 15;
  static constexpr float kPoolRadius = 7;
  static constexpr float kChurnRadius = 3.2f;

  // Stacks four seven-sided rings, each given as a share of the radius and of the height. The
  // lowest is wider and sunk below the foot, which hides the joint with uneven ground. Every
  // corner is then shifted at random by up to 0.17 of the radius.
  static void drawRock(MeshBuilder& mesh, Random& random, Vec3 foot, float radius, float height) {
    std::vector<Points> layers;
    for (const Vec2& step : Outline{{1.15f, -0.1f}, {1, 0.35f}, {0.9f, 0.75f}, {0.66f, 1}}) {
      layers.push_back(layerAt(ellipseOutline(Vec2(radius * step.x), 7), foot + kUp * (height * step.y)));
      for (Vec3& corner : layers.back()) corner += random.insideSphere() * (0.17f * radius);
    }
    const Paint stone{rgb(0x8c8a84).shaded(random.range(0.82f, 1.1f))};
    mesh.paint(stone).loft(layers, {.creaseDegrees = 0});
  }

  static std::shared_ptr<Mesh> drawCrag(std::uint32_t seed) {
    // One generator runs through the whole crag, so adding or moving a rock changes the look of
    // those drawn after it.
    Random random(seed);
    MeshBuilder mesh;
    drawRock(mesh, random, {0, 0, -7}, 7, kHeight - 1);
    mesh.mirrored([&] {
      drawRock(mesh, random, {6.5f, 0, -4.5f}, 5.5f, kHeight + random.range(0.5f, 3));
      drawRock(mesh, random, {11, 0, -2}, 4.5f, random.range(7, 11));
      drawRock(mesh, random, {5, 0, -12}, 6, random.range(11, 15));
      drawRock(mesh, random, {13, 0, 2.5f}, 2.6f, random.range(2.5f, 4));
    });
    // The centre {0, 6} repeats that of the pool in `build`, and the ring is 0.4 m wider, so the
    // stones cover the pool's edge. Move the two together.
    for (const Vec2& rim : ellipseOutline(Vec2(kPoolRadius + 0.4f), 20, {0, 6})) {
      drawRock(mesh, random, {rim.x, 0, rim.y}, random.range(0.9f, 1.5f), random.range(0.6f, 1.1f));
    }
    mesh.shadeGround(4).paint(rgb(0xf4fafc));
    for (const float x : {-2.f, -0.7f, 0.7f, 2.f})
      mesh.ellipsoid({x, 0.3f, 2.6f}, {1.2f, random.range(0.6f, 1), 1.2f}, 7);
    return mesh.build();
  }

  // Each point of `course` is a distance forward and a height. The water starts behind the lip,
  // bends over it and ends at height 0, just under the pool's surface at 0.25.
  static std::shared_ptr<Mesh> drawFall() {
    const Outline course{
        {-5, kHeight - 0.4f}, {-1.5f, kHeight - 0.6f}, {0.2f, kHeight - 2}, {1.4f, kHeight - 6}, {2.4f, 0}};
    Points left;
    Points right;
    for (const Vec2& point : course) {
      // The fall widens as it drops, from a half width of about 1.6 m at the top to 2.4 m at the
      // foot.
      const float half = lerp(2.4f, 1.6f, point.y / kHeight);
      left.emplace_back(-half, point.y, point.x);
      right.emplace_back(half, point.y, point.x);
    }
    return texturedStrip(left, right, 9);
  }

  static Color streaks(Vec2 point) {
    // Splits the tile into 21 columns, each with its own phase. The sine makes one full turn over
    // the tile's height, so the streaks join up where the scrolling texture repeats.
    Random column(static_cast<std::uint64_t>(point.x * 21));
    return lerp(rgb(0x8cc6dd), kWhite, 0.55f + 0.55f * std::sin(kTau * (point.y + column.unit())));
  }
};

}  // namespace

FeaturePtr readBalloon(const Json& entry) { return std::make_unique<Balloon>(entry); }
FeaturePtr readWall(const Json& entry) { return std::make_unique<Wall>(entry); }
FeaturePtr readWaterfall(const Json& entry) { return std::make_unique<Waterfall>(entry); }

}  // namespace lumbreck
