/*
 * Builds a gantry crane as a tree of parts and fills in its controller. The rails stay on the
 * root; the stand carries the portal, the portal carries the trolley, and the trolley carries the
 * ropes and the spreader, so each moves with the one above. Everything is drawn for a yard on the
 * right and mirrored in x by `side`. Heights are measured from the ground in the portal and the
 * trolley, whose origins lie there, but from the hook in the spreader. The controller's limits are
 * computed last, from the root's position.
 */
#include "content/models/cranes/gantry_crane.h"

#include <array>

#include "content/models/cranes/crane_parts.h"
#include "content/models/night_lamps.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/world/cranes/crane_croller.h"

namespace lumbreck {
namespace {

constexpr std::array kColors{rgb(0x2b78c2), rgb(0xd8472f), rgb(0x1f9a8a)};
constexpr Paint kHousing{rgb(0xeceae2), kSatin};

// Drawn for a yard on the right of the track.
constexpr float kNearLeg = -7.5f;
// Leaves room for the trolley at full reach: at 11 m its cab extends to 14.17 m, and the trestle's
// inner face begins at 15.5 - 0.475 = 15.025 m.
constexpr float kFarLeg = 15.5f;
constexpr float kLegZ = 5;
constexpr float kGirderZ = 2.4f;
constexpr float kGirderBottom = 13;
constexpr float kGirderTop = 14.3f;
constexpr float kOverhang = 1.6f;
constexpr float kHighestHook = 9.5f;
constexpr float kSheaveHeight = 0.8f;

void drawRails(MeshBuilder& mesh) {
  // 48 m, or 24 m either way. At full travel the wheel housings reach 16 + 5 + 1.35 = 22.35 m,
  // short of the end stops, which begin at 23.5 m. A longer travel lengthens the rails with it.
  constexpr float kLength = 2 * (kGantryTravel + kLegZ + 3);
  for (const float x : {kNearLeg, kFarLeg}) {
    mesh.paint(rgb(0x7d7b76)).box({x, 0.02f, 0}, {1.1f, 0.06f, kLength});
    mesh.paint(kSteel).box({x, 0.1f, 0}, {0.16f, 0.14f, kLength});
    mesh.mirrored(
        [&] {
          mesh.paint(kSafetyYellow).taperedBox({x, 0, kLength / 2}, {0.8f, 1}, {0.6f, 0.4f}, 1);
        },
        kForward);
  }
}

void drawTrestle(MeshBuilder& mesh, float x, const Paint& paint) {
  // The sill spans 1.1 to 2 m and the head beam 12.2 to 13 m. The legs below run from 1.9 to 12.3
  // m, so both their ends are buried in the beams.
  mesh.paint(paint).bevelBox({x, 1.55f, 0}, {0.95f, 0.9f, 2 * kLegZ + 2}, 0.08f);
  mesh.box({x, kGirderBottom - 0.4f, 0}, {0.9f, 0.8f, 2 * kGirderZ + 1.4f}).box({x, 7.5f, 0}, {0.4f, 0.45f, 7.2f});
  mesh.mirrored(
      [&] {
        // `extrudeX` takes its outline as z and y. The leg leans inward, from z = 5 at the sill to
        // 2.4 under the girder.
        mesh.paint(paint).extrudeX({{kLegZ - 0.4f, 1.9f},
                                    {kLegZ + 0.4f, 1.9f},
                                    {kGirderZ + 0.65f, kGirderBottom - 0.7f},
                                    {kGirderZ - 0.65f, kGirderBottom - 0.7f}},
                                   x - 0.4f, x + 0.4f, 0);
        mesh.beam({x, 7.6f, 3.5f}, {x, kGirderBottom - 0.7f, 0}, {0.25f, 0.25f});
        mesh.paint(kSafetyYellow).bevelBox({x, 0.8f, kLegZ}, {0.8f, 0.65f, 2.7f}, 0.1f).paint(kUnderframe);
        // The wheels reach down to 0.15 m, slightly into the rail, whose top is at 0.17 m, so no
        // gap shows.
        for (const float z : {kLegZ - 0.8f, kLegZ + 0.8f})
          mesh.cylinder({x - 0.44f, 0.55f, z}, {x + 0.44f, 0.55f, z}, 0.4f, 12);
        mesh.paint(kBeacon).cylinder({x, 2, kLegZ + 0.75f}, {x, 2.28f, kLegZ + 0.75f}, 0.13f, 8);
      },
      kForward);
  for (const float face : {-1.f, 1.f}) addHazardBand(mesh, {x + 0.475f * face, 1.55f, 0}, {7, 0.6f}, kRight * face);
}

void drawGirders(MeshBuilder& mesh, const Paint& paint) {
  constexpr float kFrom = kNearLeg - kOverhang;
  constexpr float kTo = kFarLeg + kOverhang;
  constexpr Vec3 kMiddle{(kFrom + kTo) / 2, (kGirderBottom + kGirderTop) / 2, kGirderZ};
  constexpr Vec3 kSize{kTo - kFrom, kGirderTop - kGirderBottom, 0.8f};
  mesh.mirrored(
      [&] {
        mesh.paint(paint).bevelBox(kMiddle, kSize, 0.07f).paint(paint.color.shaded(0.8f), kSatin);
        for (float x = kFrom + 1.1f; x < kTo; x += 2) mesh.box({x, kMiddle.y, kGirderZ}, {0.1f, kSize.y - 0.1f, 0.92f});
        // At 0.96 m deep, the board covers the ribs, which are 0.92 m. The striped band then sits
        // on its outer face, at half that depth.
        mesh.paint(kUnderframe).box(kMiddle, {5.6f, 0.75f, 0.96f});
        addHazardBand(mesh, kMiddle + kForward * 0.48f, {5.5f, 0.65f}, kForward);
        mesh.paint(kEquipment).box({kMiddle.x, kGirderTop, kGirderZ + 0.8f}, {kSize.x, 0.08f, 0.9f});
        addRailing(mesh.paint(kSafetyYellow), {kFrom, kGirderTop, kGirderZ + 1.2f}, {kTo, kGirderTop, kGirderZ + 1.2f});
        for (const float x : {-3.f, 4.f, 11.f})
          mesh.paint(kWorkLamp).box({x, kGirderBottom - 0.1f, kGirderZ}, {0.7f, 0.2f, 0.5f});
      },
      kForward);
  // Ties the two girders together at both ends. It is drawn outside the mirroring because it
  // crosses the middle.
  for (const float x : {kFrom + 0.3f, kTo - 0.3f}) mesh.paint(paint).box({x, kMiddle.y, 0}, {0.5f, 1, 2 * kGirderZ});
}

void drawAccess(MeshBuilder& mesh) {
  constexpr float kLadderX = kFarLeg + 0.6f;
  mesh.paint(kHousing).bevelBox({kFarLeg + 0.3f, 3.1f, -1.2f}, {1.8f, 2.2f, 3.4f}, 0.1f).paint(kSafetyYellow);
  for (const float z : {1.2f, 1.8f}) mesh.rod({kLadderX, 1.5f, z}, {kLadderX, kGirderBottom, z}, 0.04f, 4);
  for (float y = 2; y < kGirderBottom; y += 0.45f) mesh.rod({kLadderX, y, 1.2f}, {kLadderX, y, 1.8f}, 0.03f, 3);
}

MeshBuilder& drawTrolley(MeshBuilder& mesh) {
  mesh.paint(kSafetyYellow).bevelBox(kUp * (kGirderTop + 0.35f), {3.6f, 0.5f, 2 * kGirderZ + 0.7f}, 0.08f);
  mesh.paint(kHousing).bevelBox(kUp * (kGirderTop + 1.35f), {2.8f, 1.5f, 3.4f}, 0.14f);
  mesh.paint(kEquipment).box(kUp * (kGirderTop + 2.2f), {1.2f, 0.25f, 1.6f});
  mesh.box({2.1f, kGirderBottom + 0.6f, 0}, {0.9f, 2.2f, 0.7f});
  mesh.paint(kHousing).bevelBox({2.3f, kGirderBottom - 1.3f, 0}, {1.7f, 2, 1.9f}, 0.15f);
  // Two crossed boxes glaze all four sides: this one stands 2 cm out of the cab in x, and the next
  // 2 cm in z.
  mesh.paint(kSaloonGlass).box({2.3f, kGirderBottom - 1.2f, 0}, {1.74f, 0.95f, 1.5f});
  mesh.box({2.3f, kGirderBottom - 1.2f, 0}, {1.3f, 0.95f, 1.94f});
  return mesh;
}

MeshBuilder& drawFalls(MeshBuilder& mesh, float from, float to) {
  mesh.paint(kWireRope);
  for (const float x : {-0.6f, 0.6f}) {
    for (const float z : {-1.5f, 1.5f}) mesh.rod({x, from, z}, {x, to, z}, 0.04f, 4);
  }
  return mesh;
}

MeshBuilder& drawSpreader(MeshBuilder& mesh) {
  mesh.paint(kSafetyYellow).bevelBox(kUp * 0.45f, {1.5f, 0.5f, 3.6f}, 0.08f);
  mesh.mirrored(
      [&] {
        mesh.paint(kSafetyYellow).box({0, 0.2f, 2.9f}, {2.44f, 0.36f, 0.3f});
        addHazardBand(mesh, {0, 0.2f, 3.05f}, {2.44f, 0.34f}, kForward);
        // The inner mirroring is in x and the outer in z, which gives all four corners. The
        // sheaves are centred at x = 0.6 and z = 1.5, where `drawFalls` puts the ropes.
        mesh.mirrored([&] {
          mesh.paint(kEquipment).box({0.45f, 0.28f, 2.2f}, {0.26f, 0.26f, 1.3f});
          mesh.paint(kUnderframe).cylinder({0.52f, kSheaveHeight, 1.5f}, {0.68f, kSheaveHeight, 1.5f}, 0.26f, 10);
          // The corner guides reach 0.35 m below the spreader's origin, past the top edges of a
          // load.
          mesh.paint(rgb(0xd9412a), kSatin).box({1.26f, -0.05f, 2.9f}, {0.08f, 0.6f, 0.34f});
        });
      },
      kForward);
  return mesh;
}

void addTrolley(CraneCroller& gantry, SceneObject& portal, float side) {
  // The rope's scale starts from 1 with the hook at its highest; what lies above that never changes.
  constexpr float kRopeTop = kHighestHook + kSheaveHeight + 1;
  MeshBuilder mesh;
  mesh.scale({side, 1, 1});
  gantry.Holderobj = addPart(portal, "Trolley", drawFalls(drawTrolley(mesh), kRopeTop, kGirderTop + 0.2f));
  // Drawn 1 m long, downward from its origin, so that scaling it in y leaves the top in place. At
  // scale 1 it ends at 10.3 m, on the sheaves of a hook at 9.5 m. A hook at 4.5 m needs scale 6,
  // which ends at 5.3 m.
  gantry.ropeobj = addPart(*gantry.Holderobj, "Ropes", drawFalls(mesh, -1, 0), kUp * kRopeTop);
  gantry.Hookobj = addPart(*gantry.Holderobj, "Spreader", drawSpreader(mesh), kUp * kHighestHook);
  gantry.Hookobj->setTag(std::string(containermanager::kHookTag));
  gantry.Hookobj->add<BoxCollider>(Vec3(1.2f, 0.6f, 1.2f), kUp * 0.3f, Solidity::Trigger);
  gantry.Hookobj->add<RigidBody>(Motion::Kinematic);
  // Hung on the trolley, so it follows the trolley across but does not sink with the hook.
  addLantern(*gantry.Holderobj, kUp * (kGirderBottom - 2), 24);
}

}  // namespace

GantryModel buildGantryCrane(SceneObject& root, float side, int variant) {
  // Converting to an unsigned type before the remainder keeps the index in range even for a
  // negative variant. Variant 4 takes colour 1.
  const Paint paint{kColors[static_cast<std::size_t>(variant) % kColors.size()], kSatin};
  MeshBuilder rails;
  drawRails(rails.scale({side, 1, 1}));
  addPart(root, "Rails", rails);

  MeshBuilder mesh;
  mesh.scale({side, 1, 1});
  for (const float x : {kNearLeg, kFarLeg}) drawTrestle(mesh, x, paint);
  drawGirders(mesh, paint);
  drawAccess(mesh);

  auto& gantry = root.add<CraneCroller>();
  // The portal is turned back by the same angle below, so all that hangs on it is upright again.
  // The two rotations must be changed together.
  gantry.FullStandObj = root.addChild("Stand", {}, euler(-90, 0, 0));
  SceneObject& portal = addPart(*gantry.FullStandObj, "Portal", mesh.shadeGround(2));
  portal.setLocalRotation(euler(90, 0, 0));
  addTrolley(gantry, portal, side);

  constexpr float kOvertravel = 1.5f;
  // The limits are world coordinates, taken from where the root is now; it must be in place before
  // this call, and unturned, since they follow the world's x and z.
  const Vec3 origin = root.position();
  gantry.FullStandMin = origin.z - kGantryTravel;
  gantry.FullStandMax = origin.z + kGantryTravel;
  // The trolley goes 11 m toward the containers but only 1.5 m past the track's middle on the
  // other side. With the root at x = 100, side 1 allows 98.5 to 111, and side -1 allows 89 to
  // 101.5.
  gantry.HolderMin = origin.x - (side < 0 ? kGantryReach : kOvertravel);
  gantry.HolderMax = origin.x + (side > 0 ? kGantryReach : kOvertravel);
  gantry.HookMin = origin.y;
  gantry.HookMax = origin.y + kHighestHook;
  return {gantry, portal};
}

}  // namespace lumbreck
