/*
 * Builds a wheeled crane with a telescopic boom and fills in the controller that moves it. All
 * moving parts hang under the body: wheels, outriggers, a boom of four sections, and a hanger that
 * carries the rope and the hook. Parts that the controller moves in units other than metres sit in
 * scaled spaces, so meshes and child positions can still be given in metres. The order of the
 * build matters: speeds are set before the hoist is measured from them, and the boom's head must
 * exist before ropes are tied to it. The vehicle faces +z, while its boom points to +x.
 */
#include "content/models/cranes/mobile_crane.h"

#include "content/models/cranes/crane_parts.h"
#include "content/models/night_lamps.h"
#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/world/cranes/crane_rigging.h"
#include "game/world/cranes/mobile_crane_controller.h"

namespace lumbreck {
namespace {

using Crane = MobileCraneController;

constexpr Paint kBodyPaint{rgb(0xf4b41a), kGlossy};
constexpr Paint kBoomPaint{rgb(0xf4b41a), kSatin};
constexpr Paint kTrim{rgb(0xd9412a), kSatin};

constexpr float kTyreRadius = 0.68f;
constexpr float kDeckHeight = 1.75f;
constexpr float kOutriggerX = 2.9f;
constexpr float kOutriggerZ[] = {-4.5f, 2.1f};
constexpr Vec3 kBoomPivot{-1.2f, 3.2f, 0};
constexpr float kBoomLength = 11;
constexpr float kBoomExtension = 9;
constexpr float kHookBlockHeight = 0.9f;

constexpr float kTravelSpeed = 2;
constexpr float kLuffingDegreesASecond = 7;
constexpr float kLowestBoomDegrees = 36;
/// The telescope and the hook share one step, so each lives in a space that is scaled to give it its speed. The
/// hook's also makes the controller's fixed heights meet the ground, a wagon's deck and the room above a load.
constexpr float kStep = 0.00625f;
constexpr float kTelescopeScale = 7;
constexpr float kHoistScale = 3.2f;
// In the hook's own units, so the highest position lies 0.4 * 3.2 = 1.28 m below the zero of its
// space.
constexpr float kHookCeiling = -0.4f;

/// A part that moves in units of `scale` metres, yet is drawn in metres.
SceneObject& addScaledPart(SceneObject& parent, const std::string& name, MeshBuilder& mesh, float scale, Vec3 at = {}) {
  SceneObject& space = parent.addChild(name + "Space", at);
  // The two scales cancel for everything inside the part, but not for its position: moving it by
  // 0.1 in a space of scale 7 shifts it 0.7 m. `at` goes to the space, so it is in the parent's
  // units and the part itself starts from zero.
  space.setLocalScale(scale);
  SceneObject& part = addPart(space, name, mesh);
  part.setLocalScale(1 / scale);
  return part;
}

void drawDrivingCab(MeshBuilder& mesh) {
  mesh.paint(kBodyPaint)
      .extrudeX({{3.4f, 1.45f},
                 {4.7f, 1.45f},
                 {4.9f, 0.85f},
                 {5.9f, 0.85f},
                 {5.95f, 1.9f},
                 {5.6f, 2.95f},
                 {5.35f, 3.08f},
                 {3.4f, 3.08f}},
                -1.36f, 1.36f, 25);
  // Lies about 2 cm ahead of the sloping front, whose edge runs from z = 5.95 at 1.9 m up to 5.6
  // at 2.95 m. A change to that slope must be made here too.
  mesh.paint(kCabGlass).quad({1.2f, 1.99f, 5.94f}, {1.2f, 2.87f, 5.65f}, {-1.2f, 2.87f, 5.65f}, {-1.2f, 1.99f, 5.94f});
  mesh.paint(kUnderframe)
      .bevelBox({0, 0.8f, 5.9f}, {2.8f, 0.4f, 0.4f}, 0.06f)
      .box({0, 1.4f, 5.92f}, {1.3f, 0.5f, 0.06f});
  mesh.mirrored([&] {
    // Ends at 1.375 m, 1.5 cm outside the cab's flank at 1.36 m.
    mesh.paint(kCabGlass).extrudeX({{4.2f, 2.05f}, {5.7f, 2.05f}, {5.43f, 2.85f}, {4.2f, 2.85f}}, 1.3f, 1.375f, 0);
    mesh.paint(kTrim).box({1.36f, 1.75f, 4.65f}, {0.03f, 0.16f, 2.45f});
    mesh.paint(kHeadlamp).box({1, 1.3f, 5.92f}, {0.4f, 0.2f, 0.06f});
    mesh.paint(kRubber)
        .box({1.6f, 2.45f, 5.55f}, {0.2f, 0.45f, 0.07f})
        .rod({1.3f, 2.7f, 5.5f}, {1.6f, 2.6f, 5.55f}, 0.02f);
    mesh.paint(kBeacon).cylinder({0.95f, 3.08f, 4}, {0.95f, 3.3f, 4}, 0.11f, 8);
  });
}

void drawCarrier(MeshBuilder& mesh) {
  mesh.paint(kUnderframe).box({0, 1, -0.2f}, {1.6f, 0.9f, 9.8f});
  mesh.paint(kBodyPaint).bevelBox({0, kDeckHeight - 0.16f, -0.9f}, {2.76f, 0.32f, 8.7f}, 0.06f);
  mesh.paint(kEquipment).box({0, kDeckHeight + 0.01f, -0.9f}, {2.4f, 0.02f, 8.3f});
  mesh.paint(kBodyPaint).bevelBox({0, kDeckHeight + 0.4f, 2.75f}, {2.3f, 0.8f, 1.2f}, 0.1f);
  mesh.bevelBox({0, kDeckHeight + 0.25f, -4.3f}, {2.2f, 0.5f, 1.1f}, 0.07f);
  mesh.paint(kSteel).cylinder({-1, 2.4f, 3.15f}, {-1, 3.6f, 3.15f}, 0.1f, 8);
  mesh.paint(kUnderframe).box({0, 1.15f, -5.15f}, {2.7f, 0.55f, 0.16f});
  addHazardBand(mesh, {0, 1.15f, -5.23f}, {2.7f, 0.5f}, -kForward);
  for (const float z : kOutriggerZ) {
    mesh.paint(kUnderframe).box({0, 1.2f, z}, {2.9f, 0.56f, 0.56f});
    // The beam ends at the centres of the jack housings. These stay fixed to the body; the jacks
    // that slide in them are the parts from `addOutriggers`, which use the same x and z.
    mesh.paint(kEquipment).box({0, 1.25f, z}, {2 * kOutriggerX, 0.38f, 0.38f});
    mesh.mirrored([&] {
      mesh.paint(kBodyPaint).bevelBox({kOutriggerX, 1.6f, z}, {0.46f, 1.1f, 0.46f}, 0.05f);
      for (const float face : {-1.f, 1.f})
        addHazardBand(mesh, {2.05f, 1.25f, z + 0.19f * face}, {1.2f, 0.36f}, kForward * face);
    });
  }
  drawDrivingCab(mesh);
}

void drawOperatorsCab(MeshBuilder& mesh) {
  constexpr float kNear = -1.75f;
  constexpr float kFar = -0.7f;
  mesh.paint(kBodyPaint)
      .extrudeZ({{-0.6f, 2.1f}, {1.6f, 2.1f}, {1.75f, 2.7f}, {1.2f, 3.85f}, {-0.6f, 3.85f}}, kNear, kFar, 20);
  // Wider than the cab by 1.5 cm at each end, so a single solid shows as the window on both sides.
  mesh.paint(kCabGlass)
      .extrudeZ({{-0.1f, 2.8f}, {1.55f, 2.8f}, {1.12f, 3.7f}, {-0.1f, 3.7f}}, kNear - 0.015f, kFar + 0.015f, 0)
      .extrudeZ({{1.6f, 2.8f}, {1.72f, 2.8f}, {1.25f, 3.78f}, {1.1f, 3.78f}}, kNear + 0.1f, kFar - 0.1f, 0)
      .box({0.55f, 3.85f, (kNear + kFar) / 2}, {0.9f, 0.03f, 0.75f});
  mesh.paint(kBeacon).cylinder({-0.35f, 3.85f, -1.2f}, {-0.35f, 4.07f, -1.2f}, 0.11f, 8);
}

void drawTurret(MeshBuilder& mesh) {
  mesh.paint(kUnderframe).cylinder(kUp * kDeckHeight, kUp * 2.1f, 1.15f, 18);
  mesh.paint(kBodyPaint).bevelBox({-0.9f, 2.3f, 0}, {4, 0.45f, 1.7f}, 0.08f);
  mesh.bevelBox({-0.7f, 2.65f, 1.15f}, {2.6f, 1.1f, 0.85f}, 0.1f);
  mesh.mirrored(
      [&] {
        // The plates leave 1 m between them. The boom's first section is 0.92 m wide and fits
        // there, and the steel pin through the pivot passes both.
        mesh.extrudeZ({{-2.3f, 2.5f}, {0.7f, 2.5f}, {-0.9f, 3.65f}, {-1.6f, 3.65f}}, 0.5f, 0.66f, 0);
      },
      kForward);
  mesh.paint(kSteel).cylinder(kBoomPivot - kForward * 0.72f, kBoomPivot + kForward * 0.72f, 0.17f, 10);
  for (int slab = 0; slab < 3; ++slab) {
    mesh.paint(slab == 1 ? kTrim : kEquipment)
        .bevelBox({-3.1f, 2.25f + 0.42f * static_cast<float>(slab), 0}, {1.3f, 0.4f, 2.9f}, 0.07f);
  }
  // The drum's top is at 3.65 + 0.3 = 3.95 m, which is where the winch rope starts.
  mesh.paint(kWireRope).cylinder({-2.9f, 3.65f, -0.4f}, {-2.9f, 3.65f, 0.4f}, 0.3f, 10);
  mesh.mirrored(
      [&] {
        mesh.paint(kBodyPaint).cylinder({-2.9f, 3.65f, 0.4f}, {-2.9f, 3.65f, 0.5f}, 0.42f, 12);
      },
      kForward);
  drawOperatorsCab(mesh);
}

void addWheels(SceneObject& body) {
  MeshBuilder mesh;
  {
    // The tyre is turned about the upright axis and laid on its side, so that its axle points
    // along x. The inner block limits this pose to the wheel's shapes.
    const auto lying = mesh.at({}, {0, 0, 90});
    mesh.paint(kRubber).lathe(
        {{0.4f, -0.27f}, {0.6f, -0.27f}, {kTyreRadius, -0.18f}, {kTyreRadius, 0.18f}, {0.6f, 0.27f}, {0.4f, 0.27f}},
        14);
    mesh.paint(kBoomPaint).cylinder(-kUp * 0.285f, kUp * 0.285f, 0.37f, 10);
    // The crossed bars stand 1.5 cm out of the hub, and let the wheel's turning be seen, which a
    // plain round hub would hide.
    mesh.paint(kUnderframe).box({}, {0.5f, 0.6f, 0.12f}).box({}, {0.12f, 0.6f, 0.5f});
  }
  // One mesh serves all eight wheels.
  const std::shared_ptr<Mesh> wheel = mesh.build();
  auto& axles = body.add<TravelWheels>();
  axles.radius = kTyreRadius;
  for (const float z : {-3.3f, -1.75f, 0.9f, 3.75f}) {
    for (const float x : {-1.1f, 1.1f}) {
      // Each wheel's centre is one tyre radius above the ground, so the tyre just touches it.
      // `TravelWheels` gets the same radius.
      axles.wheels.emplace_back(body.addChild("Wheel", {x, kTyreRadius, z}))->add<MeshRenderer>(wheel);
    }
  }
}

/// The jacks of one side. They end in rollers, on which the crane travels while it is steadied.
SceneObject& addOutriggers(SceneObject& body, float side, float loweredHeight) {
  constexpr float kRollerRadius = 0.26f;
  MeshBuilder mesh;
  for (const float z : kOutriggerZ) {
    // Cancels the height of the part, so that at `loweredHeight` the rollers' centres are 0.26 m
    // above the ground, which is their radius. The jacks therefore stand on the ground exactly
    // when lowered.
    const auto jack = mesh.at({0, kRollerRadius - loweredHeight, z});
    mesh.paint(kSteel).rod({}, kUp * 1.3f, 0.12f, 8);
    mesh.paint(kTrim).bevelBox(kUp * 0.12f, {0.42f, 0.3f, 1}, 0.05f).paint(kRubber);
    for (const float end : {-0.32f, 0.32f}) mesh.cylinder({-0.3f, 0, end}, {0.3f, 0, end}, kRollerRadius, 10);
  }
  return addPart(body, "Outriggers", mesh, {side * kOutriggerX, loweredHeight, 0});
}

/// A length of the boom along x, with a collar at its mouth.
void drawSection(MeshBuilder& mesh, float from, float to, float depth, const Paint& paint) {
  const auto profile = [](float size) {
    return symmetricOutline({{0.2f * size, -0.55f * size},
                             {0.42f * size, -0.25f * size},
                             {0.42f * size, 0.42f * size},
                             {0.32f * size, 0.52f * size}});
  };
  // The tube stops 0.1 m short of the mouth, hidden in a collar that is a tenth larger and covers
  // the last 0.3 m.
  mesh.paint(paint).extrudeX(profile(depth), from, to - 0.1f, 20);
  mesh.paint(kUnderframe).extrudeX(profile(depth * 1.1f), to - 0.3f, to, 20);
}

void drawBoomHead(MeshBuilder& mesh) {
  const Vec3 head = kRight * kBoomLength;
  mesh.paint(kSteel).cylinder(head - kForward * 0.18f, head + kForward * 0.18f, 0.36f, 12);
  mesh.mirrored(
      [&] {
        mesh.paint(kTrim).extrudeZ({{10.2f, 0.34f}, {11.2f, 0.5f}, {11.5f, 0}, {11.1f, -0.5f}, {10.2f, -0.34f}}, 0.2f,
                                   0.29f, 0);
      },
      kForward);
  mesh.paint(kBeacon).sphere(head + Vec3(0.2f, 0.55f, 0), 0.11f, 6);
}

/// Returns the boom's head.
SceneObject& addBoom(Crane& crane) {
  MeshBuilder mesh;
  drawSection(mesh, -0.7f, 7.2f, 1.1f, kBoomPaint);
  mesh.paint(kTrim).box({4.4f, 0.1f, 0}, {3.2f, 0.3f, 0.94f});
  // `addPart` empties the builder, so each section starts afresh. The second hangs on the first
  // and the third on the second, but the fourth hangs on the first, and its travel is measured
  // from there.
  crane.arm1 = addPart(*crane.body, "Boom", mesh, kBoomPivot);
  drawSection(mesh, 6, 8.8f, 0.92f, kBoomPaint);
  crane.arm2 = addPart(*crane.arm1, "Telescope2", mesh);
  crane.arm2BackwardLimit = 0;
  // This section shares its limit with the hook's floor, and rests there.
  drawSection(mesh, 8 - Crane::kEmptyHookFloor, 10.1f - Crane::kEmptyHookFloor, 0.76f, kBoomPaint);
  crane.arm3 = addPart(*crane.arm2, "Telescope3", mesh, kRight * Crane::kEmptyHookFloor);
  // Starts at the boom's root so that enough is left inside: run out by 9 m, its tail is at 9 m,
  // still behind the third section's mouth at 10.1 m at rest.
  drawSection(mesh, 0, 10.5f, 0.6f, {rgb(0xe9e6dc), kSatin});
  drawBoomHead(mesh);
  crane.arm4 = addScaledPart(*crane.arm1, "Telescope4", mesh, kTelescopeScale);
  crane.arm4BackwardLimit = 0;
  // 9 m in units of 7 m, about 1.29.
  crane.arm4ForwardLimit = kBoomExtension / kTelescopeScale;
  return crane.arm4->addChild("Head", kRight * kBoomLength);
}

void addRamAndWinchRope(const Crane& crane, SceneObject& head) {
  constexpr Vec3 kRamFoot{0.8f, 2.5f, 0};
  // Fixed to the boom, so that the ram follows as the boom rises and sinks.
  SceneObject& ramEnd = crane.arm1->addChild("RamEnd", {4.2f, -0.5f, 0});
  MeshBuilder mesh;
  // The barrel is drawn at its full 2.1 m and passes false to its strut. The piston and the rope
  // are drawn one unit long and pass true, so that their length comes from the distance to the
  // target.
  addPart(*crane.body, "RamBarrel", mesh.paint(kUnderframe).cylinder({}, kUp * 2.1f, 0.25f, 10), kRamFoot)
      .add<Strut>(ramEnd, false);
  addPart(*crane.body, "RamPiston", mesh.paint(kSteel).rod({}, kUp, 0.15f, 8), kRamFoot).add<Strut>(ramEnd, true);
  addPart(*crane.body, "WinchRope", mesh.paint(kWireRope).rod({}, kUp, 0.035f), {-2.9f, 3.95f, 0})
      .add<Strut>(head.addChild("Sheave", kUp * 0.36f), true);
}

MeshBuilder& drawFalls(MeshBuilder& mesh, float height) {
  // Offset in both x and z, so that the two ropes look separate from the front and from the side.
  // A negative height draws them downward.
  for (const float z : {-0.13f, 0.13f}) mesh.paint(kWireRope).rod({z, 0, z}, {z, height, z}, 0.035f);
  return mesh;
}

MeshBuilder& drawHookBlock(MeshBuilder& mesh) {
  mesh.paint(kTrim).bevelBox(kUp * 0.72f, {0.55f, 0.66f, 0.48f}, 0.12f);
  mesh.paint(kSafetyYellow).cylinder({0, 0.76f, -0.27f}, {0, 0.76f, 0.27f}, 0.17f, 10);
  const Points curve{{0, 0.45f, 0}, {0, 0.22f, 0},     {-0.17f, 0.08f, 0}, {-0.17f, -0.1f, 0},
                     {0, -0.2f, 0}, {0.17f, -0.1f, 0}, {0.2f, 0.08f, 0}};
  // One radius for each point of the curve, tapering to the tip; the two lists must stay equally
  // long.
  return mesh.paint(kSteel).tube(curve, {0.07f, 0.07f, 0.08f, 0.085f, 0.08f, 0.06f, 0.02f});
}

void addHoist(Crane& crane, SceneObject& head) {
  // How far the hook moves while the rope's scale grows by 1: the hook's metres in one step over
  // the rope's growth in one step. It reads `arm4AddForceValue`, which must already hold the pace,
  // or rope and hook would drift apart.
  const float metresARopeUnit = kHoistScale * crane.arm4AddForceValue / (Crane::kRopeRate * Time::kDefaultStep);
  // Chosen so that the hook at `kEmptyHookFloor`, in its own units, is exactly `kSlingHeight`
  // above the body's origin.
  const float hookZero = kSlingHeight - Crane::kEmptyHookFloor * kHoistScale;
  // With the hook at its ceiling, one rope unit hangs from here to 0.9 m above the hook's origin,
  // which is inside its block. The rope thus fits at scale 1.
  const float ropeTop = hookZero + kHookCeiling * kHoistScale + kHookBlockHeight + metresARopeUnit;
  // A child of the body and not of the boom's head, so it does not tilt with the boom.
  SceneObject& hanger = crane.body->addChild("Hanger", {kMobileCraneReach, ropeTop, 0});
  hanger.add<PlumbHanger>().head = head;

  MeshBuilder mesh;
  addPart(hanger, "UpperRope", drawFalls(mesh, 1)).add<Strut>(head, true);
  crane.rope = addPart(hanger, "Rope", drawFalls(mesh, -metresARopeUnit));
  // Undoes the hanger's height, so that the zero of the hook's space is at `hookZero` above the
  // body's origin.
  crane.hook = addScaledPart(hanger, "Hook", drawHookBlock(mesh), kHoistScale, kUp * (hookZero - ropeTop));
  crane.hook->setLocalPosition(kUp * kHookCeiling);
  // These limits are in the hook's units and not in metres. The hook starts at the upper one,
  // which matches the rope's scale of 1.
  crane.arm3ForwardLimit = kHookCeiling;
  crane.arm3BackwardLimit = Crane::kEmptyHookFloor;

  // It reaches up the rope, so that a hook that is too low still catches.
  crane.hook->add<BoxCollider>(Vec3(0.8f, 2.2f, 0.8f), kUp * 0.9f, Solidity::Trigger);
  crane.hook->add<RigidBody>(Motion::Kinematic);
  crane.FixTag();
  addLantern(hanger, {}, 20);
}

}  // namespace

MobileCraneController& buildMobileCrane(SceneObject& root, float pace) {
  auto& crane = root.add<Crane>();
  // One unit of the body's space is 1 / `kTravelPerMetre` metres, so the factor cancels and leaves
  // 2 m.
  crane.bodyTorqueValue = kTravelSpeed * kTravelPerMetre;
  crane.arm1TorqueValue = kLuffingDegreesASecond;
  crane.arm1DownLimit = kLowestBoomDegrees;
  // Must be set before `addHoist`, which derives the rope's length from it.
  crane.arm4AddForceValue = kStep * pace;
  crane.materialToBeChangeWith = Material::make("Outline");
  crane.materialToBeChangeWith->setColor("_OutlineColor", rgb(0xfff6c8));

  MeshBuilder mesh;
  drawCarrier(mesh);
  drawTurret(mesh);
  // Carrier and turret are one mesh, so the turret does not turn on its carrier. All later parts
  // are children of the body and travel with it.
  crane.body = addScaledPart(root, "Body", mesh.shadeGround(1.6f), 1 / kTravelPerMetre);
  addWheels(*crane.body);
  crane.feet1 = addOutriggers(*crane.body, 1, crane.feetDownLimit);
  crane.feet2 = addOutriggers(*crane.body, -1, crane.feetDownLimit);
  SceneObject& head = addBoom(crane);
  // Starts the boom at its steepest.
  crane.arm1->setLocalRotation(axisAngle(kForward, crane.arm1UpLimit));
  addRamAndWinchRope(crane, head);
  addHoist(crane, head);
  return crane;
}

}  // namespace lumbreck
