/*
 * Turns a seed and an attire into a `Look`, models a low-polygon figure from it and binds that to
 * the human skeleton. The result is either a scene object with an animator or a rigid mesh in a
 * fixed stance. All random choices are made in `lookOf`, before any modelling, so the geometry
 * depends on nothing but the finished `Look`.
 */
#include "content/models/people/people.h"

#include <optional>

#include "content/modelling/mesh_builder.h"
#include "content/models/people/human_motion.h"
#include "content/models/people/human_rig.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kVisibleDistance = 170;
/// How many sides the round parts of a figure have: limbs and shoes, trunk, head, hair.
struct Sides {
  int limb, trunk, head, hair;
};
constexpr Sides kNearSides{6, 8, 12, 10};
/// Seen from afar, a limb a few pixels wide looks as round with four sides.
constexpr Sides kFarSides{4, 6, 7, 6};

// The order counts: `lookOf` lets the first two go with any hair, and the others with the first
// three of `kHairs`.
constexpr std::uint32_t kSkins[] = {0xf3cdb0, 0xeab896, 0xdfae84, 0xc68c62, 0x9a6542, 0x6f4630};
constexpr std::uint32_t kHairs[] = {0x201a19, 0x2e211b, 0x4b3020, 0x734626, 0xa8602e, 0xd6ae66, 0xb8b6b4};
constexpr std::uint32_t kTops[] = {0xd9533f, 0xe9a23b, 0x2f7fb8, 0x3c9a78, 0xf1ece1, 0x7a5aa6,
                                   0xe48aa0, 0x2c3e5c, 0xc4a274, 0x5fb7c9, 0x8d2f3f, 0x6d8440};
constexpr std::uint32_t kBottoms[] = {0x35507a, 0x2a2f3a, 0x59616e, 0xb39b74, 0x4a6c9b, 0x5a4335};
constexpr std::uint32_t kShoes[] = {0xeeeeea, 0x2a2624, 0x5c3a24};
constexpr Color kFeatures = rgb(0x2a1d1a);
constexpr Color kRailwayBlue = rgb(0x22345a);

enum class Hairdo { Short, Bob, Long, Bun };

// Everything that the modelling functions need to know. The members that `lookOf` leaves out of
// its initializer start out false or empty, and those without a value of their own rely on that.
struct Look {
  Sides sides = kNearSides;
  Build build;
  Hairdo hairdo;
  Color skin, hair, top, bottom, shoes;
  /// The shirt that shows in an open jacket.
  std::optional<Color> shirt;
  std::optional<Color> cap;
  std::optional<Color> backpack;
  bool longSleeves;
  bool skirt;
};

Look lookOf(std::uint32_t seed, Attire attire) {
  // Each draw moves the generator on, so adding, removing or reordering one changes the looks of
  // existing seeds. The 64-bit product keeps large seeds from wrapping onto each other.
  Random random(seed * 7919ULL + 13);
  Look look{.build = random.chance(0.5f) ? Build::Female : Build::Male};
  const int skin = random.rangeInt(0, std::size(kSkins));
  look.skin = rgb(kSkins[skin]);
  look.hair = rgb(kHairs[random.rangeInt(0, skin < 2 ? std::size(kHairs) : 3)]);
  // The upper bound is left out of the range, so this picks Bob, Long or Bun.
  look.hairdo = look.build == Build::Male ? Hairdo::Short : static_cast<Hairdo>(random.rangeInt(1, 4));
  look.top = rgb(random.pick(kTops));
  look.bottom = rgb(random.pick(kBottoms));
  look.shoes = rgb(random.pick(kShoes));
  // A uniform replaces colours that are already drawn, so a seed keeps its build, skin and hair in
  // every attire. Returning here leaves the backpack empty and the skirt false.
  if (attire != Attire::Everyday) {
    const bool worker = attire == Attire::Worker;
    look.top = worker ? rgb(0xf47a20) : kRailwayBlue;
    look.bottom = kRailwayBlue;
    look.shoes = kFeatures;
    look.shirt = rgb(0xeef0f2);
    look.cap = worker ? rgb(0xf5cf3a) : kRailwayBlue;
    look.longSleeves = true;
    return look;
  }
  if (random.chance(0.4f)) look.shirt = rgb(0xf4f1ea);
  if (random.chance(0.12f)) look.cap = rgb(random.pick(kTops));
  if (random.chance(0.3f)) look.backpack = rgb(random.pick(kTops)).shaded(0.8f);
  // A shirt implies a jacket, and so long sleeves. No number is drawn in that case; overall 0.4 +
  // 0.6 * 0.4 = 64% have long sleeves.
  look.longSleeves = look.shirt || random.chance(0.4f);
  look.skirt = look.build == Build::Female && random.chance(0.4f);
  return look;
}

/// A level slice of the body: its height, its half width and half depth, and how far forward its middle is.
struct Slice {
  float y, halfWidth, halfDepth, z = 0;
};

// Lofts a closed shape through the slices, which callers list from the bottom up. All rings get
// the same number of sides, so that neighbouring ones can be joined point to point.
void addSlices(MeshBuilder& mesh, const std::vector<Slice>& slices, int sides) {
  std::vector<Points> rings;
  rings.reserve(slices.size());
  for (const Slice& slice : slices) {
    rings.push_back(layerAt(ellipseOutline({slice.halfWidth, slice.halfDepth}, sides), {0, slice.y, slice.z}));
  }
  mesh.loft(rings, {.creaseDegrees = 75});
}

void addTrunk(MeshBuilder& mesh, const Look& look) {
  const bool male = look.build == Build::Male;
  // Taken from the rig, so that the trunk's widest part stays level with the arm joints if these
  // move.
  const float shoulders = restingArm(look.build).position.x;
  const float chestDepth = male ? 0.122f : 0.128f;
  mesh.paint(look.top);
  addSlices(mesh,
            {{0.92f, 0.186f, 0.128f},
             {1.08f, male ? 0.162f : 0.132f, male ? 0.115f : 0.098f},
             {1.26f, shoulders, chestDepth, 0.008f},
             {1.39f, shoulders + 0.026f, 0.088f, -0.008f},
             {1.455f, 0.06f, 0.055f, -0.012f}},
            look.sides.trunk);
  mesh.paint(look.bottom);
  // The trousers end at 0.94, inside the top's hem at 0.92, which is wider (0.186 against 0.176),
  // so no gap shows at the waist. With a skirt they are left out, and `addSkirt` covers the hips.
  if (!look.skirt)
    addSlices(mesh, {{0.79f, 0.06f, 0.045f}, {0.85f, 0.174f, 0.1f}, {0.94f, 0.176f, 0.112f}}, look.sides.trunk);
  if (look.shirt) {
    // The trunk's slice at this height reaches forward to `chestDepth` + 0.008, so the shirt lies
    // 6 mm in front of the jacket and does not flicker through it.
    const Vec3 chest(0, 1.26f, chestDepth + 0.014f);
    mesh.paint(*look.shirt).mirrored([&] {
      // Half of the opening, with its edge on the middle line, where the mirrored half meets it.
      // The two quads share their points at 1.39, to bend with the chest.
      mesh.quad({0, 1.39f, 0.087f}, chest, chest + Vec3(0.022f, 0, -0.007f), {0.055f, 1.39f, 0.077f});
      mesh.quad({0, 1.452f, 0.051f}, {0, 1.39f, 0.087f}, {0.055f, 1.39f, 0.077f}, {0.04f, 1.452f, 0.036f});
    });
  }
  if (look.backpack) mesh.paint(*look.backpack).bevelBox({0, 1.21f, -0.165f}, {0.25f, 0.34f, 0.14f}, 0.04f);
}

void addArm(MeshBuilder& mesh, const Look& look) {
  // From here on positions are in the arm's own frame, with the shoulder at the origin. The same
  // frame places the joints and measures the weights, so sleeve and elbow stay in line for both
  // builds.
  const auto frame = mesh.at(restingArm(look.build));
  const auto down = [](float metres) { return kUp * -metres; };
  mesh.paint(look.top);
  if (look.longSleeves) {
    mesh.tube({down(-0.025f), down(0.04f), down(kUpperArmLength), down(kArmLength - 0.02f)},
              {0.036f, 0.056f, 0.048f, 0.037f}, look.sides.limb);
  } else {
    mesh.tube({down(-0.025f), down(0.04f), down(0.17f)}, {0.036f, 0.056f, 0.054f}, look.sides.limb);
    // The bare arm starts 1 cm inside the sleeve, which ends at 0.17 and is wider there, so that
    // the seam stays hidden.
    mesh.paint(look.skin).tube({down(0.16f), down(kUpperArmLength), down(kArmLength)}, {0.044f, 0.04f, 0.029f}, 5);
  }
  mesh.paint(look.skin).ellipsoid(down(kArmLength + 0.055f), {0.027f, 0.085f, 0.045f}, look.sides.limb);
}

void addLeg(MeshBuilder& mesh, const Look& look) {
  // Hip, knee and ankle come from the skeleton, so the rings of the tube sit where the leg bends.
  const Skeleton& joints = humanSkeleton(look.build);
  const Vec3 hip = joints[kThigh].position;
  const Vec3 knee = joints[kShin].position;
  const Vec3 ankle = joints[kFoot].position;
  // Bare legs are 16 mm slimmer all the way down than trousered ones: 0.048 instead of 0.064 at
  // the knee.
  const float slimming = look.skirt ? 0.016f : 0;
  mesh.paint(look.skirt ? look.skin : look.bottom);
  mesh.tube({hip, lerp(hip, knee, 0.35f), knee, lerp(knee, ankle, 0.3f), ankle},
            {0.08f - slimming, 0.088f - slimming, 0.064f - slimming, 0.064f - slimming, 0.05f - slimming},
            look.sides.limb);
  std::vector<Points> shoe;
  for (const Vec3& section :
       {Vec3(0.04f, 0.045f, -0.06f), {0.052f, 0.058f, 0.02f}, {0.056f, 0.034f, 0.115f}, {0.034f, 0.02f, 0.185f}}) {
    // Each section's middle rises with its half height, which keeps the sole near the ground from
    // heel to tip: a half height of 0.058 puts the middle at about 0.05.
    shoe.push_back(sectionAt(ellipseOutline(Vec2(section), look.sides.limb), {ankle.x, section.y * 0.87f, section.z}));
  }
  mesh.paint(look.shoes).loft(shoe, {.creaseDegrees = 75});
}

// Works relative to the middle of the head, so `figureOf` must move the builder there first. The
// neck starts at 1.615 - 0.18 = 1.435, 2 cm below the collar's edge, and so leaves no gap.
void addFace(MeshBuilder& mesh, const Look& look) {
  mesh.paint(look.skin).rod({0, -0.18f, -0.018f}, {0, -0.08f, -0.012f}, 0.047f, look.sides.limb);
  addSlices(mesh,
            {{-0.125f, 0.035f, 0.035f, 0.035f},
             {-0.08f, 0.08f, 0.085f, 0.014f},
             {-0.01f, 0.097f, 0.106f},
             {0.06f, 0.094f, 0.104f},
             {0.11f, 0.055f, 0.06f}},
            look.sides.head);
  mesh.cone({0, -0.028f, 0.095f}, {0, -0.036f, 0.126f}, 0.018f, 0, 4);
  mesh.paint(look.skin * Color{0.75f, 0.45f, 0.45f});
  mesh.triangle({-0.022f, -0.064f, 0.104f}, {0, -0.076f, 0.104f}, {0.022f, -0.064f, 0.104f});
  mesh.mirrored([&] {
    // Eyes and brows are turned a little outward to lie along the curve of the face.
    const Vec3 facing = normalize(Vec3(0.27f, 0, 1));
    mesh.paint(kFeatures).disc({0.037f, 0.002f, 0.0995f}, 0.0115f, facing, look.sides.limb);
    mesh.paint(look.hair).panel({0.039f, 0.031f, 0.0985f}, {0.034f, 0.007f}, facing);
  });
}

void addHair(MeshBuilder& mesh, const Look& look) {
  mesh.paint(look.hair, kSatin);
  {
    // The block ends the tilt, so that the longer hair, the bun and the cap below are placed
    // upright.
    const auto tippedBack = mesh.at({0, 0.02f, -0.008f}, {-27, 0, 0});
    addSlices(mesh,
              {{-0.012f, 0.106f, 0.112f, 0.002f}, {0.06f, 0.102f, 0.122f, 0.016f}, {0.118f, 0.055f, 0.07f, 0.02f}},
              look.sides.hair);
  }
  if (look.hairdo == Hairdo::Bun) {
    mesh.sphere({0, 0.075f, -0.125f}, 0.052f, look.sides.limb);
  } else if (look.hairdo != Hairdo::Short) {
    const float end = look.hairdo == Hairdo::Long ? -0.23f : -0.11f;
    addSlices(mesh,
              {{end, 0.105f, 0.055f, -0.075f}, {-0.05f, 0.122f, 0.095f, -0.04f}, {0.07f, 0.108f, 0.098f, -0.028f}},
              look.sides.hair);
  }
  // The cap goes on over whatever hair was modelled, so its lowest ring is wider than the hair at
  // that height.
  if (!look.cap) return;
  mesh.paint(*look.cap);
  addSlices(mesh,
            {{0.065f, 0.118f, 0.136f, -0.006f}, {0.125f, 0.108f, 0.125f, -0.006f}, {0.16f, 0.06f, 0.07f, -0.006f}},
            look.sides.hair);
  mesh.box({0, 0.068f, 0.135f}, {0.14f, 0.01f, 0.09f});
}

/// The skirt is bound apart, since it hangs between the legs instead of following either.
void addSkirt(MeshData& figure, const Look& look) {
  MeshBuilder mesh;
  addSlices(mesh.paint(look.bottom), {{0.53f, 0.235f, 0.165f}, {0.76f, 0.21f, 0.15f}, {0.95f, 0.172f, 0.118f}},
            look.sides.trunk);
  // A blend of 0.14 to either side of the middle spreads the cloth between both legs, where the
  // default of 0.012 would split it.
  bindToHumanSkeleton(mesh.data(), look.build, 0.14f);
  // The skirt's indices count from 0 in its own mesh, so they are shifted by the number of
  // vertices the figure had before the skirt's were added. The bind poses need no copying, since
  // both meshes use the skeleton of the same build.
  const auto firstVertex = static_cast<std::uint32_t>(figure.vertices.size());
  for (const std::uint32_t index : mesh.data().indices) figure.indices.push_back(firstVertex + index);
  figure.vertices.insert(figure.vertices.end(), mesh.data().vertices.begin(), mesh.data().vertices.end());
  figure.skin.insert(figure.skin.end(), mesh.data().skin.begin(), mesh.data().skin.end());
}

MeshData figureOf(const Look& look) {
  MeshBuilder mesh;
  addTrunk(mesh, look);
  mesh.mirrored([&] {
    addArm(mesh, look);
    addLeg(mesh, look);
  });
  // Applies to all that follows, so trunk and limbs, which are given from the ground up, must come
  // before it.
  mesh.translate(kHeadCenter);
  addFace(mesh, look);
  addHair(mesh, look);
  MeshData figure = std::move(mesh.shadeGround(0.7f, 0.2f).data());
  // Must precede `addSkirt`: binding rewrites the weights of the whole mesh and would replace the
  // skirt's wider blend.
  bindToHumanSkeleton(figure, look.build);
  if (look.skirt) addSkirt(figure, look);
  return figure;
}

SceneObject& addAnimatedPerson(SceneObject& parent, const Look& look, std::shared_ptr<const AnimationGraph> graph) {
  SceneObject& person = parent.addChild("Person");
  addSkinnedMesh(person, humanSkeleton(look.build), std::make_shared<Mesh>(figureOf(look)), kVisibleDistance);
  person.add<Animator>(std::move(graph));
  return person;
}

}  // namespace

SceneObject& addPerson(SceneObject& parent, std::uint32_t seed, Attire attire) {
  return addAnimatedPerson(parent, lookOf(seed, attire), passengerGraph());
}

SceneObject& addPushingPerson(SceneObject& parent, std::uint32_t seed) {
  return addAnimatedPerson(parent, lookOf(seed, Attire::Everyday), pusherGraph());
}

MeshData posedPerson(std::uint32_t seed, Stance stance, Attire attire, bool isFar) {
  Look look = lookOf(seed, attire);
  // Changed after the look is drawn, so the near and far figures of a seed share build, colours
  // and clothes.
  if (isFar) look.sides = kFarSides;
  return postureOf(stance).statueOf(figureOf(look));
}

}  // namespace lumbreck
