/*
 * Builds a skinned animal mesh from a table of proportions. The skeleton is worked out first from
 * those proportions, and the modeller then places each body part by its joints, so shape and bones
 * change together. Every part is bound to its joints right after it is added, because binding
 * covers all vertices that have no weights yet. The coat number darkens the colours, seeds the
 * markings and picks variants such as antlers.
 */
#include "content/models/animals/animal_anatomy.h"

#include "content/modelling/mesh_builder.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

// anatomyOf picks a row by the numeric value of Species, so the rows must stay in the order of
// that enum.
constexpr AnimalAnatomy kAnatomies[] = {
    {"Deer", 0.88f, 0.74f, 0.215f, 0.027f, 0.5f, 54, 0.31f, 0.088f, 0.16f, 0xb0713c, 0xf0e2cc, 0xa56a3a},
    {"Cow", 0.92f, 1.1f, 0.38f, 0.055f, 0.46f, 18, 0.48f, 0.16f, 0.75f, 0xf2eee6, 0xf2e4da, 0x3a302c},
    {"Sheep", 0.5f, 0.56f, 0.27f, 0.028f, 0.3f, 36, 0.25f, 0.082f, 0.16f, 0xf0e9da, 0xddd2bc, 0x38302e},
    {"Camel", 1.42f, 1.08f, 0.37f, 0.048f, 1.05f, 36, 0.48f, 0.12f, 0.55f, 0xc99d62, 0xdcbb88, 0xc2955a},
    {"Horse", 1.14f, 1.02f, 0.31f, 0.042f, 0.74f, 48, 0.54f, 0.125f, 0.8f, 0x86502c, 0x96603a, 0x7a4626}};

constexpr float kHoofHeight = 0.07f;
constexpr Color kHorn = rgb(0xe2d3b4);
constexpr Color kDark = rgb(0x262020);

// Good for one mesh: model() moves the data out at the end. The skeleton is built from anatomy_,
// which must therefore stay declared before joints_.
class AnimalModeller {
 public:
  AnimalModeller(Species species, std::uint32_t coat)
      : species_(species), coat_(coat), anatomy_(anatomyOf(species)), joints_(skeletonOf(anatomy_)) {}

  MeshData model() {
    addBody();
    addNeck();
    addHead();
    addTail();
    for (int leg = 0; leg < kAnimalLegs; ++leg) addLeg(leg);
    mesh_.shadeGround(anatomy_.legLength, 0.2f).data().bindPoses = bindPosesOf(joints_);
    return std::move(mesh_.data());
  }

 private:
  // Each coat step takes off 5 percent: coat 3 shades by 0.85.
  Color tinted(std::uint32_t color) const { return rgb(color).shaded(1 - 0.05f * coat_); }

  /// Binds what has been added since the last time.
  void bind(const std::function<void(Influences&, Vec3)>& weigh) {
    MeshData& data = mesh_.data();
    // The size of the skin marks the first vertex without weights, so weights stay in step with
    // the vertices. A part left unbound would take its weights from the next call.
    while (data.skin.size() < data.vertices.size()) {
      Influences influences(joints_);
      weigh(influences, data.vertices[data.skin.size()].position);
      data.skin.push_back(influences.strongest());
    }
  }

  void bindTo(int joint) {
    bind([joint](Influences& influences, Vec3) { influences.take(joint); });
  }

  void addBody() {
    // From rump to breast: the place along the back, and the girth there.
    constexpr Vec2 kProfile[] = {{-0.5f, 0.3f}, {-0.45f, 0.72f}, {-0.33f, 0.98f}, {-0.18f, 0.97f}, {-0.04f, 0.98f},
                                 {0.1f, 1.04f}, {0.24f, 1.06f},  {0.37f, 0.95f},  {0.46f, 0.7f},   {0.5f, 0.3f}};
    const float radius = anatomy_.bodyRadius;
    const Vec3 middle = kUp * (anatomy_.legLength + 0.1f * radius);
    std::vector<Points> sections;
    for (const Vec2& station : kProfile) {
      // The 1.7 radii added to the back carry rump and breast past the leg joints: a back of 0.74
      // with a radius of 0.215 gives a body about 1.1 long.
      const Vec3 center = middle + kForward * (station.x * (anatomy_.backLength + 1.7f * radius));
      sections.push_back(sectionAt(ellipseOutline(Vec2(0.88f, 1) * (radius * station.y), 12), center));
    }
    mesh_.paint(tinted(anatomy_.coat)).loft(sections, {.creaseDegrees = 180});
    if (species_ == Species::Camel)
      mesh_.ellipsoid(middle + kUp * (0.7f * radius), Vec3(0.62f, 1.05f, 1.15f) * radius, 10);
    // Colours the body, and the camel's hump with it, before the cow's pink sphere is added, so
    // that the sphere keeps its own paint.
    mesh_.edit([this](Vertex& vertex) { markCoat(vertex); });
    if (species_ == Species::Cow) {
      mesh_.paint(rgb(0xe8a8a0)).sphere(middle + Vec3(0, -0.9f * radius, -0.28f * anatomy_.backLength), 0.13f, 6);
    }
    bindTo(kAnimalPelvis);
  }

  // Replaces the painted colour by the way the surface faces: coat down to a normal y of -0.35,
  // underside from -0.85, and an even mix at -0.6. The coat number seeds the noise, so patches and
  // tufts differ from one coat to the next.
  void markCoat(Vertex& vertex) const {
    Color color = lerp(tinted(anatomy_.coat), tinted(anatomy_.underside), smoothStep(-0.35f, -0.85f, vertex.normal.y));
    if (species_ == Species::Cow && smoothNoise(vertex.position * 2.4f, coat_) > 0.04f) color = cowPatch();
    if (species_ == Species::Sheep) {
      const float tuft = smoothNoise(vertex.position * 13.f, coat_);
      // Wool is lifted and lightened by the same noise, so hollows look darker: a tuft of 0.5
      // moves the point out by 0.0175 and shades it by 0.985.
      vertex.position += vertex.normal * (0.035f * tuft);
      color = color.shaded(0.95f + 0.07f * tuft);
    }
    vertex.color = pack(color);
  }

  // Shared by body and head, so that a cow's face matches its patches.
  Color cowPatch() const { return coat_ % 2 == 0 ? rgb(anatomy_.face) : rgb(0x8a4a28); }

  void addNeck() {
    const Vec3 base = joints_[kAnimalNeck].position;
    const Vec3 top = joints_[kAnimalHead].position;
    const bool camel = species_ == Species::Camel;
    const Vec3 sag = camel ? Vec3(0, -0.26f, 0.14f) : Vec3(0, -0.02f, 0.01f);
    const float thick = anatomy_.bodyRadius * (camel ? 0.56f : 0.7f);
    const float thin = anatomy_.headRadius * 0.88f;
    mesh_.paint(tinted(anatomy_.coat));
    // The tube starts 12 percent of the neck's length behind its base, inside the body, so that no
    // gap shows where they meet. Only the two middle points sag; the last stays on the head joint.
    mesh_.tube(
        {lerp(base, top, 0) - (top - base) * 0.12f, lerp(base, top, 0.3f) + sag, lerp(base, top, 0.65f) + sag, top},
        {thick, lerp(thick, thin, 0.45f), lerp(thick, thin, 0.85f), thin}, 8);
    if (species_ == Species::Horse) {
      // At right angles to the neck and pointing up and back, so the mane runs along its rear
      // edge.
      const Vec3 crest = normalize(cross(top - base, kRight));
      mesh_.paint(kDark).beam(base + crest * (0.95f * thick), top + crest * thin, {0.05f, 0.13f});
    }
    bind([&](Influences& influences, Vec3 point) {
      // 0 at the base of the neck and 1 at the head. The neck joint's share grows from 0 at -0.2
      // to 1 at 0.3, which spreads the bend over the part nearest the body.
      const float along = dot(point - base, top - base) / lengthSquared(top - base);
      influences.take(kAnimalPelvis).take(kAnimalNeck, smoothStep(-0.2f, 0.3f, along));
    });
  }

  void addHead() {
    const float radius = anatomy_.headRadius;
    const float snout = anatomy_.headLength - radius;
    const Color face = species_ == Species::Cow ? cowPatch() : tinted(anatomy_.face);
    // From here on positions are relative to the head joint, in addEar and addHorn as well.
    const auto frame = mesh_.at(joints_[kAnimalHead].position, {species_ == Species::Camel ? 6 : 28, 0, 0});
    const float muzzle = radius * (species_ == Species::Deer ? 0.42f : 0.62f);
    mesh_.paint(face).tube(
        {kForward * -radius, kForward * (-0.5f * radius), kForward * (0.5f * radius), {0, -0.2f * radius, snout}},
        {0.4f * radius, 0.92f * radius, radius, muzzle}, 8);
    const Color nose =
        species_ == Species::Cow ? rgb(0xe0a8a0) : lerp(face, kDark, species_ == Species::Camel ? 0.15f : 0.7f);
    mesh_.paint(nose).ellipsoid({0, -0.2f * radius, snout}, Vec3(1.04f, 1.04f, 0.8f) * muzzle, 6);
    // Eye, ear and horn are described for the +x side only.
    mesh_.mirrored([&] {
      mesh_.paint(kBlack, kGlossy).sphere(Vec3(0.8f, 0.38f, 0.7f) * radius, 0.17f * radius, 5);
      addEar(face);
      addHorn();
    });
    bindTo(kAnimalHead);
  }

  void addEar(Color color) {
    const float radius = anatomy_.headRadius;
    const bool droops = species_ == Species::Cow || species_ == Species::Sheep;
    const Vec3 root = Vec3(0.6f, 0.55f, -0.35f) * radius;
    const float size = radius * (species_ == Species::Deer ? 1.7f : species_ == Species::Camel ? 0.7f : 1.1f);
    // Drooping ears reach out sideways, the others up and back.
    const Vec3 tip = root + (droops ? Vec3(1.15f, 0.05f, 0) : Vec3(0.5f, 0.8f, -0.35f)) * size;
    mesh_.paint(color).tube({root, lerp(root, tip, 0.55f), tip}, {0.12f * size, 0.24f * size, 0.03f * size}, 4);
  }

  void addHorn() {
    mesh_.paint(kHorn);
    // These points and the deer's below are fixed lengths that do not grow with headRadius. The
    // antlers start about 0.07 from the head joint, so a deer's head with a smaller radius would
    // leave them floating.
    if (species_ == Species::Cow) {
      mesh_.tube({{0.08f, 0.11f, -0.02f}, {0.17f, 0.17f, -0.03f}, {0.18f, 0.26f, -0.02f}}, {0.028f, 0.02f, 0.004f}, 4);
    }
    // Only deer with an even coat number carry antlers.
    if (species_ != Species::Deer || coat_ % 2 != 0) return;
    const Points beam{{0.035f, 0.06f, 0}, {0.1f, 0.18f, -0.09f}, {0.19f, 0.29f, -0.2f}, {0.17f, 0.47f, -0.26f}};
    mesh_.tube(beam, {0.016f, 0.014f, 0.012f, 0.004f}, 4);
    for (const Vec3& fork : {beam[1], beam[2]}) mesh_.cone(fork, fork + Vec3(0, 0.15f, 0.06f), 0.012f, 0, 3);
  }

  void addTail() {
    const Vec3 root = joints_[kAnimalTail].position;
    const float length = anatomy_.tailLength;
    const bool horse = species_ == Species::Horse;
    // Short tails are thick and long ones thin, save the horse's. The larger third radius below
    // then gives a thin tail a tuft, going from 0.022 to 0.04.
    const float girth = horse ? 0.08f : length < 0.3f ? 0.045f : 0.022f;
    mesh_.paint(horse ? kDark : tinted(anatomy_.underside));
    mesh_.tube({root, root + Vec3(0, -0.2f * length, -0.12f), root + Vec3(0, -0.78f * length, -0.16f),
                root + Vec3(0, -length, -0.15f)},
               {0.03f, girth, std::max(girth, 0.04f), 0.008f}, 5);
    bindTo(kAnimalTail);
  }

  void addLeg(int leg) {
    // Relies on skeletonOf storing each leg as leg, knee and hoof in a row, so that the two joints
    // before the hoof are the knee and the top.
    const int hoofBone = hoofJoint(leg);
    const Vec3 top = joints_[hoofBone - 2].position;
    const Vec3 knee = joints_[hoofBone - 1].position;
    const Vec3 hoof = joints_[hoofBone].position;
    const float shank = anatomy_.legRadius;
    const float haunch = anatomy_.bodyRadius * (isForeleg(leg) ? 0.4f : 0.52f);
    mesh_.paint(tinted(species_ == Species::Sheep ? anatomy_.face : anatomy_.coat));
    // Thins only the upper leg; the shank keeps its radius.
    const float bulk = species_ == Species::Sheep ? 0.5f : 1;
    mesh_.tube({top + kUp * (0.6f * haunch), top - kUp * (0.4f * haunch), lerp(top, knee, 0.6f), knee,
                lerp(knee, hoof, 0.3f), hoof},
               {0.5f * haunch * bulk, haunch * bulk, lerp(haunch * bulk, shank, 0.6f), 1.3f * shank, shank, shank}, 6);
    bind([&](Influences& influences, Vec3 point) {
      // The leg joint's share grows from 0 one haunch above the joint to 1 one haunch below it, so
      // the skin stretches smoothly into the body. The knee takes over within 0.06 either side of
      // its own height.
      influences.take(kAnimalPelvis).take(hoofBone - 2, smoothStep(top.y + haunch, top.y - haunch, point.y));
      influences.take(hoofBone - 1, smoothStep(knee.y + 0.06f, knee.y - 0.06f, point.y));
    });
    mesh_.paint(species_ == Species::Camel ? tinted(anatomy_.face) : kDark);
    mesh_.cone(flattened(hoof), hoof + kUp * 0.01f, 1.45f * shank, 1.1f * shank, 6);
    // The leg has been bound already, so this covers only the hoof, which moves stiffly with its
    // bone.
    bindTo(hoofBone);
  }

  Species species_;
  std::uint32_t coat_;
  const AnimalAnatomy& anatomy_;
  Skeleton joints_;
  MeshBuilder mesh_;
};

}  // namespace

const AnimalAnatomy& anatomyOf(Species species) { return kAnatomies[static_cast<int>(species)]; }

// Positions are in the space of the whole model, not relative to the parent. The first four joints
// must keep this order, as the kAnimal constants index them.
Skeleton skeletonOf(const AnimalAnatomy& anatomy) {
  const float radius = anatomy.bodyRadius;
  const float half = anatomy.backLength / 2;
  const Vec3 neck(0, anatomy.legLength + 0.3f * radius, half + 0.25f * radius);
  Skeleton joints{{"Pelvis", Joint::kNoParent, {0, anatomy.legLength, -0.1f}},
                  {"Neck", kAnimalPelvis, neck},
                  {"Head", kAnimalNeck, neck + euler(-anatomy.neckDegrees, 0, 0) * kForward * anatomy.neckLength},
                  {"Tail", kAnimalPelvis, {0, anatomy.legLength + 0.68f * radius, -half - 0.55f * radius}}};
  for (int leg = 0; leg < kAnimalLegs; ++leg) {
    const std::string name = std::string(leg % 2 == 0 ? "Right" : "Left") + (isForeleg(leg) ? "Fore" : "Hind");
    // Even legs stand on the +x side, odd ones on the -x side.
    const Vec3 ground((leg % 2 == 0 ? 0.48f : -0.48f) * radius, 0, isForeleg(leg) ? half : -half);
    // Hind knees sit behind the line from hip to hoof and front ones slightly ahead, so the legs
    // bend opposite ways.
    const Vec3 knee = Vec3(0, 0.48f, isForeleg(leg) ? 0.02f : -0.11f) * anatomy.legLength;
    joints.push_back({name + "Leg", kAnimalPelvis, ground + kUp * anatomy.legLength});
    // The parents are found by counting back from the hoof, so these three must be added in this
    // order.
    joints.push_back({name + "Knee", hoofJoint(leg) - 2, ground + knee});
    joints.push_back({name + "Hoof", hoofJoint(leg) - 1, ground + kUp * kHoofHeight});
  }
  return joints;
}

MeshData animalMesh(Species species, std::uint32_t coat) { return AnimalModeller(species, coat).model(); }

}  // namespace lumbreck
