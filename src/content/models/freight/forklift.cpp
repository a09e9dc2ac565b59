/*
 * Builds a forklift as one fixed mesh, which holds the chassis, tail, cab, outer mast and driver,
 * with child objects for whatever moves on its own. The draw functions add to a shared builder,
 * and `addPart` turns a finished builder into a child with a renderer. The caller animates the
 * model through the returned references. It moves only the fork to lift a load: the inner mast
 * reads the fork's height after the frame and follows at half the rise.
 */
#include "content/models/freight/forklift.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/people/people.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr Color kFrame = rgb(0x2b2e34);
constexpr Color kCounterweight = rgb(0x454a52);
constexpr Color kRubber = rgb(0x1b1c1f);
constexpr Color kBrightSteel = rgb(0xc4c9ce);
constexpr float kHalfWidth = 0.62f;
constexpr float kMastZ = 1.14f;
constexpr float kMastHeight = 2.3f;
constexpr float kRoofHeight = 2.25f;
// The height of a hub doubles as its wheel's radius in `addWheel`, so raising a hub also enlarges
// the wheel and keeps it on the ground.
constexpr Vec3 kFrontHub{0.56f, 0.38f, 0.66f};
constexpr Vec3 kRearHub{0.54f, 0.3f, -0.92f};
constexpr Vec3 kSeat{0, 1.12f, -0.3f};
constexpr Vec3 kSteeringWheel{0, 1.42f, 0.24f};

/// A chain over its head makes the carriage rise twice as fast as the inner mast.
class InnerMast final : public Component {
 public:
  // Works from the fork's rise above its rest height. At full travel the fork is at 1.487 + 1.983
  // = 3.47, so the mast stands 1.983 / 2 = 0.99 up; at rest it is at 0. Running after the frame
  // lets it use the height that the fork was given in that frame.
  void onAfterFrame() override { object().setLocalPosition(kUp * ((fork->localPosition().y - kForkRestHeight) / 2)); }

  Ref<SceneObject> fork;
};

SceneObject& addPart(SceneObject& parent, std::string name, MeshBuilder& mesh, Vec3 position = {}) {
  SceneObject& part = parent.addChild(std::move(name), position);
  part.add<MeshRenderer>(mesh.build());
  return part;
}

void drawChassis(MeshBuilder& mesh, Color paint) {
  mesh.paint(kFrame).box({0, 0.45f, -0.1f}, {0.8f, 0.5f, 2.2f});
  // Seen from the side: round the front wheel, along the sill and over the rear wheel.
  const Outline flank{{0.2f, 0.2f},    {0.22f, 0.62f},  {0.42f, 0.82f}, {0.95f, 0.82f},  {0.95f, 0.9f},
                      {0.3f, 0.9f},    {0.1f, 0.7f},    {-0.02f, 0.7f}, {-0.02f, 0.84f}, {-0.85f, 0.84f},
                      {-0.85f, 0.66f}, {-0.62f, 0.56f}, {-0.54f, 0.2f}};
  // The outline's first number is z and its second is height. The arches leave 0.06 above the
  // tyres: 0.82 over a front wheel that is 0.76 high, and 0.66 over a rear one of 0.6.
  mesh.paint(paint, kGlossy).extrudeX(flank, -kHalfWidth, kHalfWidth, 20);
  mesh.bevelBox({0, 0.92f, -0.45f}, {1.12f, 0.3f, 0.88f}, 0.07f);
  mesh.bevelBox({0, 1.02f, 0.7f}, {1.04f, 0.42f, 0.34f}, 0.08f);
  mesh.mirrored([&] {
    mesh.paint(kFrame).box({kHalfWidth, 0.36f, -0.1f}, {0.14f, 0.04f, 0.46f});
    for (const float z : {-0.64f, -0.52f, -0.4f, -0.28f}) mesh.box({0.555f, 0.94f, z}, {0.02f, 0.12f, 0.06f});
    mesh.paint(kWhite).box({kHalfWidth, 0.6f, -0.25f}, {0.012f, 0.07f, 0.56f});
  });
}

void drawTail(MeshBuilder& mesh, Color paint) {
  const Outline plan = roundedOutline({{-0.63f, -0.84f}, {0.63f, -0.84f}, {0.63f, -1.5f}, {-0.63f, -1.5f}}, 0.24f, 4);
  // The top layer shrinks towards the origin, not towards its own middle, so it needs the shift of
  // -0.1. The front edge goes from -0.84 to -0.74 and back to -0.84, while the rear edge ends at
  // -1.42 and gives the tail its slope.
  mesh.paint(paint, kGlossy)
      .loft({layerAt(plan, kUp * 0.66f), layerAt(plan, kUp * 1.05f), layerAt(plan, {0, 1.17f, -0.1f}, Vec2(0.88f))});
  mesh.paint(kCounterweight, kSatin).bevelBox({0, 0.47f, -1.38f}, {1.1f, 0.42f, 0.28f}, 0.07f);
  mesh.paint(kFrame);
  for (const float y : {0.8f, 0.88f, 0.96f}) mesh.box({0, y, -1.5f}, {0.44f, 0.045f, 0.02f});
  mesh.paint(kBrightSteel, kMetal).cylinder({0, 0.34f, -1.54f}, {0, 0.6f, -1.54f}, 0.03f, 6);
  mesh.mirrored([&] {
    mesh.paint(rgb(0xe3342a), kGlowing).box({0.35f, 0.93f, -1.495f}, {0.13f, 0.08f, 0.03f});
    mesh.paint(rgb(0xffa62b), kSatin).box({0.35f, 0.83f, -1.495f}, {0.13f, 0.06f, 0.03f});
    // Bands round the gas bottle, 0.01 wider in radius than the bottle's 0.17 so that they show.
    mesh.paint(kFrame).rod({0.2f, 1.34f, -1.16f}, {0.25f, 1.34f, -1.16f}, 0.18f, 12);
  });
  // Turns the lathe's upright axis to lie along x for as long as this object lives. It comes after
  // the other parts of the tail because it would turn them too.
  const auto gasBottle = mesh.at({0, 1.34f, -1.16f}, {0, 0, 90});
  mesh.paint(rgb(0xe9ebe8), kGlossy)
      .lathe({{0, -0.47f}, {0.12f, -0.44f}, {0.17f, -0.35f}, {0.17f, 0.35f}, {0.12f, 0.44f}, {0, 0.47f}}, 12, 60);
}

void drawCab(MeshBuilder& mesh) {
  mesh.mirrored([&] {
    constexpr float kX = 0.53f;
    mesh.paint(kFrame, kSatin)
        .tube({{kX, 0.88f, 0.84f},
               {kX, 1.5f, 0.74f},
               {kX, 2.12f, 0.52f},
               {kX, kRoofHeight, 0.36f},
               {kX, kRoofHeight, -0.7f},
               {kX, 2.12f, -0.84f},
               {kX, 1, -0.88f}},
              0.045f, 6);
    mesh.bevelBox({kX + 0.1f, 1.92f, 0.64f}, {0.17f, 0.14f, 0.12f}, 0.025f);
    // Sits 0.003 in front of the lamp housing, whose face is at 0.64 + 0.06 = 0.7; level with it,
    // the two surfaces would flicker.
    mesh.paint(rgb(0xfff4d8), kGlowing).panel({kX + 0.1f, 1.92f, 0.703f}, {0.13f, 0.1f}, kForward);
  });
  mesh.paint(kFrame, kSatin);
  // The bars run from z = 0.34 to 0.34 - 5 * 0.205 = -0.685, just inside the ends of the roof
  // rails at 0.36 and -0.7.
  for (int bar = 0; bar < 6; ++bar)
    mesh.box({0, kRoofHeight, 0.34f - 0.205f * static_cast<float>(bar)}, {1.06f, 0.04f, 0.06f});
  mesh.cylinder({0, 1.1f, 0.56f}, kSteeringWheel, 0.04f, 6);
  mesh.paint(kRubber, kSatin).bevelBox(kSeat - kUp * 0.03f, {0.54f, 0.12f, 0.5f}, 0.04f);
  mesh.bevelBox(kSeat + Vec3(0, 0.28f, -0.27f), {0.52f, 0.54f, 0.12f}, 0.05f);
  for (const float x : {0.3f, 0.39f}) {
    mesh.paint(kBrightSteel, kMetal).rod({x, 1.2f, 0.6f}, {x, 1.46f, 0.45f}, 0.012f, 4);
    mesh.paint(rgb(0xd8362a), kGlossy).sphere({x, 1.46f, 0.45f}, 0.035f, 6);
  }
}

/// Two uprights `halfWidth` from the middle, tied at the top and the bottom.
void drawMastFrame(MeshBuilder& mesh, float halfWidth) {
  // Uses the paint that the caller has set. The uprights reach from 0.12 to 2.42.
  mesh.mirrored([&] { mesh.box({halfWidth, 0.12f + kMastHeight / 2, kMastZ}, {0.08f, kMastHeight, 0.15f}); });
  for (const float y : {0.25f, kMastHeight}) mesh.box({0, y, kMastZ - 0.05f}, {2 * halfWidth, 0.12f, 0.08f});
}

void drawOuterMast(MeshBuilder& mesh) {
  // The two mast frames nest: the outer uprights' inner faces are at 0.42 - 0.04 = 0.38 and the
  // inner uprights' outer faces at 0.335 + 0.04 = 0.375, which leaves 0.005 to slide in. A change
  // to one half width needs a matching change to the other.
  drawMastFrame(mesh.paint(kFrame, kSatin), 0.42f);
  mesh.mirrored([&] {
    mesh.paint(kFrame, kSatin).cylinder({0.24f, 0.2f, kMastZ - 0.06f}, {0.24f, 1.9f, kMastZ - 0.06f}, 0.045f, 8);
    mesh.paint(kBrightSteel, kChrome).cylinder({0.42f, 1, 0.8f}, {0.42f, 1.1f, kMastZ}, 0.03f, 6);
  });
}

void addInnerMast(SceneObject& root, SceneObject& fork) {
  MeshBuilder mesh;
  drawMastFrame(mesh.paint(kCounterweight, kSatin), 0.335f);
  mesh.mirrored([&] {
    // The piston rods share their x and z with the outer mast's cylinders. Fully raised, their
    // lower ends are at 0.8 + 0.99 = 1.79, still inside the cylinders, which end at 1.9. A longer
    // fork travel would pull them out.
    mesh.paint(kBrightSteel, kChrome)
        .rod({0.24f, 0.8f, kMastZ - 0.06f}, {0.24f, kMastHeight, kMastZ - 0.06f}, 0.026f, 6);
    mesh.paint(kBrightSteel, kMetal).cylinder({0.12f, 2.2f, kMastZ}, {0.18f, 2.2f, kMastZ}, 0.08f, 10);
    mesh.paint(kRubber).box({0.15f, 1.3f, kMastZ + 0.07f}, {0.035f, 1.8f, 0.02f});
  });
  addPart(root, "InnerMast", mesh).add<InnerMast>().fork = fork;
}

SceneObject& addCarriage(SceneObject& root) {
  MeshBuilder mesh;
  mesh.paint(kFrame, kSatin);
  for (const float y : {0.2f, 0.55f}) mesh.box({0, y, -0.07f}, {1.08f, 0.12f, 0.05f});
  mesh.box({0, 1.12f, -0.05f}, {1.08f, 0.04f, 0.04f});
  for (const float x : {-0.52f, -0.26f, 0.f, 0.26f, 0.52f}) mesh.box({x, 0.85f, -0.05f}, {0.035f, 0.54f, 0.03f});
  // The guide cancels the rest height, so a fork at local height 1.487 is level with the ground
  // and one at 3.47 is 1.983 above it. `InnerMast` and callers work in those local heights.
  SceneObject& guide = root.addChild("ForkGuide", {0, -kForkRestHeight, kForkHeelZ});
  return addPart(guide, "Fork", mesh, kUp * kForkRestHeight);
}

SceneObject& addTine(SceneObject& fork, std::string name, float x) {
  // Also z and height. The blade's top is at 0.1, which lets it slide under a pallet's deck
  // boards, whose undersides are at 0.12.
  const Outline side{{-0.05f, 0.64f}, {-0.05f, 0.04f}, {0.8f, 0.05f}, {1.15f, 0.085f},
                     {1.15f, 0.1f},   {0.03f, 0.1f},   {0, 0.14f},    {0, 0.64f}};
  MeshBuilder mesh;
  mesh.paint(rgb(0xd8402c), kSatin).extrudeX(side, -0.06f, 0.06f, 20);
  return addPart(fork, std::move(name), mesh, kRight * x);
}

SceneObject& addWheel(SceneObject& root, Vec3 hub, Color paint) {
  constexpr int kLugs = 14;
  constexpr float kHalfTread = 0.13f;
  const float radius = hub.y;
  MeshBuilder mesh;
  // Lays the wheel on its side: everything below is drawn round an upright axis, which this turns
  // to x, the axle.
  const auto lying = mesh.at({}, {0, 0, 90});
  mesh.paint(kRubber).lathe({{radius - 0.07f, -kHalfTread},
                             {radius - 0.015f, 0.04f - kHalfTread},
                             {radius - 0.015f, kHalfTread - 0.04f},
                             {radius - 0.07f, kHalfTread}},
                            kLugs, 50);
  for (int lug = 0; lug < kLugs; ++lug) {
    // A second turn, inside the first, that lasts for one lug. With 14 lugs, an even number, the
    // left and right offsets still alternate where the ring closes.
    const auto turned = mesh.at({}, {0, 360.f * static_cast<float>(lug) / kLugs, 0});
    // The lugs' outer faces reach the full radius, 0.015 beyond the tyre's, so it is they that
    // touch the ground.
    mesh.paint(kRubber.shaded(1.4f)).box({0, lug % 2 == 0 ? 0.05f : -0.05f, radius - 0.025f}, {0.09f, 0.14f, 0.05f});
    if (lug % 2 == 0) mesh.paint(kFrame).box(kForward * (0.36f * radius), {0.035f, 2 * kHalfTread + 0.04f, 0.035f});
  }
  mesh.paint(paint, kSatin).cylinder(-kUp * (kHalfTread + 0.005f), kUp * (kHalfTread + 0.005f), 0.56f * radius, kLugs);
  mesh.paint(kBrightSteel, kMetal).cylinder(-kUp * (kHalfTread + 0.04f), kUp * (kHalfTread + 0.04f), 0.06f, 8);
  return addPart(root, "Wheel", mesh, hub);
}

SceneObject& addSteeringWheel(SceneObject& root) {
  MeshBuilder mesh;
  Points rim = layerAt(arcOutline({}, Vec2(0.17f), 0, 360, 12), {});
  mesh.paint(kRubber, kSatin).tube(rim, 0.02f, 5);
  for (const int spoke : {0, 4, 8}) mesh.rod({}, rim[spoke], 0.016f, 4);
  // The column carries the tilt and the wheel is its untilted child, so turning the wheel about
  // its own y axis steers without disturbing the tilt.
  return addPart(root.addChild("SteeringColumn", kSteeringWheel, euler(-40, 0, 0)), "SteeringWheel", mesh);
}

void addBeacon(SceneObject& root) {
  MeshBuilder mesh;
  mesh.paint(rgb(0xd9731a), kGlossy).cone({}, kUp * 0.16f, 0.075f, 0.06f, 8);
  // The lamp is set off to one side and pokes out of the housing; centred, its turning would
  // hardly show.
  mesh.paint(rgb(0xffd24a), kGlowing).box({0, 0.08f, 0.045f}, {0.09f, 0.11f, 0.07f});
  addPart(root, "Beacon", mesh, {0.36f, kRoofHeight + 0.02f, -0.68f})
      .add<Animator>(playing(AnimationClip("Turn").spin("", kUp, 360, 0.8f).looped()));
}

}  // namespace

ForkliftModel addForklift(SceneObject& parent, Color paint) {
  constexpr std::uint32_t kDriverSeed = 4;
  constexpr float kTineSpread = 0.27f;
  MeshBuilder body;
  drawChassis(body, paint);
  drawTail(body, paint);
  drawCab(body);
  drawOuterMast(body);
  // Shading comes before the driver is appended, so it darkens only the machine. The shift brings
  // the person's height `kSeatHeight` to 1.12 + 0.03 = 1.15, the top of the cushion drawn in
  // `drawCab`.
  body.shadeGround(0.6f, 0.25f).translate(kSeat - kUp * (kSeatHeight - 0.03f));
  body.append(posedPerson(kDriverSeed, Stance::Sitting, Attire::Worker));
  // Builds the mesh from what the body holds now; anything drawn into it later would be left out.
  SceneObject& root = addPart(parent, "Forklift", body);

  // The fork has to exist before the inner mast, which keeps a reference to it.
  SceneObject& fork = addCarriage(root);
  addInnerMast(root, fork);
  addBeacon(root);
  // Flips x alone, so a left hub keeps the height, and so the radius, of the right one.
  constexpr Vec3 kLeft{-1, 1, 1};
  return {root,
          {addWheel(root, kFrontHub * kLeft, paint), addWheel(root, kFrontHub, paint),
           addWheel(root, kRearHub * kLeft, paint), addWheel(root, kRearHub, paint)},
          addSteeringWheel(root),
          fork,
          addTine(fork, "LeftTine", -kTineSpread),
          addTine(fork, "RightTine", kTineSpread)};
}

}  // namespace lumbreck
