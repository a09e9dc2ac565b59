/*
 * Builds a fenced freight yard beside the line, and the stop at which a train is unloaded in it. A
 * YardSite is first planned, which refuses unfit track and reserves the ground, and later built in
 * a space of its own. The building steps draw into one shared mesh and add unseen boxes that hold
 * a vehicle back, while a seed picks the containers, lorries and goods. The remaining functions
 * serve the features that use a yard: they add solids and walls, stand stock about, set up the
 * stop, and adapt the doors and the static view to a goods train.
 */
#include "content/scenes/driving/features/freight/freight_yard.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/freight/forklift.h"
#include "content/models/freight/pallet.h"
#include "content/models/freight/yard_furniture.h"
#include "content/models/night_lamps.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/road_vehicles.h"
#include "content/scenery/lineside.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/world/cargo/unloading.h"

namespace lumbreck {
namespace {

constexpr float kWallHeight = 5;
constexpr float kWarningBoardDistance = 220;
constexpr float kFloodlightPitch = 32;
constexpr float kFloodlightRange = 30;
constexpr Color kLineYellow = rgb(0xecc43c);
/// Solids stand this far out from what is seen of them, which keeps most of a forklift's tines out of the walls.
constexpr float kTineRoom = 0.5f;

void fenceIn(SceneObject& space, MeshBuilder& mesh, float halfLength) {
  const float x = halfLength - 0.6f;
  const Points corners{
      {-x, 0, kYardEdge + 1}, {-x, 0, kYardDepth - 0.6f}, {x, 0, kYardDepth - 0.6f}, {x, 0, kYardEdge + 1}};
  for (std::size_t corner = 1; corner < corners.size(); ++corner) {
    drawBarrier(mesh, corners[corner - 1], corners[corner]);
    // The corners run up one side, along the back and down the other, and only in that order does
    // the cross product point into the yard. Along the back the direction is +x and the product
    // −z, so the wall moves from 45.4 to 44.9.
    const Vec3 inward = cross(kUp, directionOf(corners[corner] - corners[corner - 1])) * kTineRoom;
    // Longer than the barrier, to close the way along the track.
    const Vec3 overlap = directionOf(corners[corner] - corners[corner - 1]) * 1.2f;
    addUnseenWall(space, corners[corner - 1] + inward - overlap, corners[corner] + inward + overlap);
  }
  drawGroundLine(mesh, corners.front(), corners.back(), kLineYellow);
}

// Works in the warehouse's own space, where −z leads from the front into the building. The doorway
// stays free between two wings: a 20 m front with a 6 m door would get 7 m wings, centred 6.5 m
// either side. The last two boxes fill the rack zone at the back and the wall over the door.
void makeWarehouseSolid(SceneObject& warehouse) {
  constexpr float kThickness = 0.3f + 2 * kTineRoom;
  constexpr Vec3 kSize = kWarehouseSize;
  constexpr float kWing = (kSize.x - kWarehouseDoorSize.x) / 2;
  for (const float side : {-1.f, 1.f}) {
    addSolid(warehouse, {side * (kSize.x - kWing) / 2, 0, 0}, {kWing, kSize.y, kThickness});
    addSolid(warehouse, {side * kSize.x / 2, 0, -kSize.z / 2}, {kThickness, kSize.y, kSize.z});
  }
  addSolid(warehouse, {0, 0, kWarehouseRackZone / 2 - kSize.z}, {kSize.x, kSize.y, kWarehouseRackZone + kThickness});
  addSolid(warehouse, kUp * kWarehouseDoorSize.y, {kWarehouseDoorSize.x, kSize.y - kWarehouseDoorSize.y, kThickness});
}

void addFloodlights(SceneObject& space, MeshBuilder& mesh, float halfLength) {
  constexpr float kRow = kWarehouseFront - 3;
  // The first pair stands half a pitch from the middle. A 72 m yard gets lights at x 16 and −16
  // only, as the next pair would be at 48, past its end at 36.
  for (float x = kFloodlightPitch / 2; x < halfLength; x += kFloodlightPitch) {
    for (const float side : {-1.f, 1.f}) {
      const Pose foot{{side * x, 0, kRow}, euler(0, 180, 0)};
      const auto placed = mesh.at(foot);
      drawFloodlight(mesh);
      addLantern(space, foot.at(kFloodlightHead), kFloodlightRange);
      addSolid(space, foot.position, {0.9f, 2, 0.9f});
    }
  }
}

/// Stacks of containers on one side of the warehouse, and a row of lorries and stock on the other.
void fillBackLots(SceneObject& space, MeshBuilder& mesh, float halfLength, std::uint32_t seed) {
  constexpr float kLotWidth = 7;
  constexpr float kLotFront = kWarehouseFront + 3;
  for (float x = kWarehouseSize.x / 2 + kLotWidth - 1; x < halfLength - kLotWidth / 2; x += kLotWidth) {
    for (int row = 0; row < 3; ++row) {
      // Adding the row before dividing tends to make the stacks higher towards the back. Rows 0
      // and 1 get one or two tiers and row 2 up to three: with a seed of 12, 84 % 5 is 4, and 1 +
      // (4 + 2) / 3 is 3.
      for (std::uint32_t tier = 0, tiers = 1 + (++seed * 7 % 5 + row) / 3; tier < tiers; ++tier) {
        const auto placed = mesh.at({-x, kYardContainerSize.y * tier, kLotFront + 3 * row + kYardContainerSize.z / 2});
        drawYardContainer(mesh, seed * 3 + tier * 2);
      }
    }
    if (++seed % 3 != 0) {
      addRoadVehicle(space.addChild("ParkedLorry", {x, 0, kLotFront + 4.5f}, euler(0, 180, 0)), VehicleKind::Lorry,
                     seed);
      continue;
    }
    for (const float across : {-1.5f, 0.f, 1.5f}) {
      const auto placed = mesh.at({x + across, 0, kLotFront + 1});
      // The seed is a multiple of 3 here, so it is divided first: 9 and 12 then count as 3 and 4,
      // and every kind of goods can come up.
      drawPallet(mesh, static_cast<Goods>(seed / 3 % kGoodsCount));
    }
  }
  for (const float side : {-1.f, 1.f}) {
    const Vec3 front{side * kWarehouseSize.x / 2, 0, kLotFront - 1};
    // Closes the lot from the warehouse's flank to the end of the yard, so the containers and
    // pallets behind it need no solids of their own.
    addUnseenWall(space, front, {side * halfLength, 0, front.z});
    drawGroundLine(mesh, front, {side * (halfLength - 1), 0, front.z}, kWhite);
    const auto placed = mesh.at(front + Vec3(side * 2, 0, 1), {0, 180 + side * 30, 0});
    mesh.append(posedPerson(++seed, side < 0 ? Stance::HandsBehind : Stance::Waving, Attire::Worker));
  }
}

/// A hatched box before the door, and a dashed lane along the yard.
void paintMarkings(MeshBuilder& mesh, float halfLength) {
  constexpr float kHalfBox = kWarehouseDoorSize.x / 2;
  constexpr float kBoxFront = kWarehouseFront - 3;
  constexpr float kLane = 11;
  constexpr float kDash = 2;
  drawGroundLine(mesh, {-kHalfBox, 0, kBoxFront}, {kHalfBox, 0, kBoxFront}, kLineYellow);
  mesh.mirrored([&] {
    drawGroundLine(mesh, {kHalfBox, 0, kBoxFront}, {kHalfBox, 0, kWarehouseFront + kWarehouseSize.z - 3}, kLineYellow);
    for (float x = kDash / 2; x + kDash < halfLength; x += 2 * kDash) {
      drawGroundLine(mesh, {x, 0, kLane}, {x + kDash, 0, kLane}, kWhite);
    }
  });
  for (float x = -kHalfBox; x < kHalfBox - 1; ++x) {
    drawGroundLine(mesh, {x, 0, kBoxFront}, {x + 1.5f, 0, kWarehouseFront}, kLineYellow);
  }
}

}  // namespace

YardSite::YardSite(const Json& entry, std::string_view key, float middle, float length)
    : entry(entry), name(entry[key].asString()), middle(middle), length(length) {
  if (entry.has("side")) side = readSide(entry["side"]);
}

void YardSite::plan(LevelPlan& plan) const {
  const TrackLayout& layout = plan.layout;
  const float from = middle - length / 2;
  const float to = middle + length / 2;
  // The ends are compared with the route first, so the alignment is not asked about track beyond
  // it. A 72 m yard around 100 covers 64 to 136.
  if (from < 0 || to > layout.alignment().length() || !layout.alignment().isStraightAndLevel(from, to) ||
      layout.playerOffset(from) != layout.playerOffset(to)) {
    entry["at"].fail("needs straight, level track for the whole length of its yard");
  }
  for (const float place : {from, middle, to}) {
    if (layout.trackIn(layout.playerLane(place) + static_cast<int>(side), place)) {
      entry["side"].fail("another track lies where the yard would be");
    }
  }
  plan.scenery.clearAreas.push_back({layout.playerPose(middle, signOf(side) * (kYardEdge + kYardDepth) / 2),
                                     {kYardDepth - kYardEdge, length},
                                     ClearArea::Ground::Paved});
}

FreightYard YardSite::build(const LevelContext& level) const {
  const Pose track = level.pose(middle);
  SceneObject& space = level.addMarker("FreightYard", {track.position, track.rotation * turn()});
  // The middle is added so that yards at different places in a level get different seeds. It is
  // not negative in the cast, since plan() refuses a yard that begins before the route.
  const std::uint32_t seed = level.file.seed + static_cast<std::uint32_t>(middle);
  const WarehouseModel warehouse =
      addWarehouse(space, {kForward * kWarehouseFront, euler(0, 180, 0)}, upperCase(name), seed);
  makeWarehouseSolid(warehouse.root);

  MeshBuilder mesh;
  fenceIn(space, mesh, length / 2);
  addFloodlights(space, mesh, length / 2);
  paintMarkings(mesh, length / 2);
  fillBackLots(space, mesh, length / 2, seed);
  space.add<MeshRenderer>(mesh.build()).mesh->letGoOnceUploaded();
  return {space, warehouse};
}

void stockYard(const FreightYard& yard, float length, std::uint32_t seed) {
  constexpr float kPitch = 13;
  constexpr float kRow = 15;
  constexpr float kPalletPitch = 1.6f;
  MeshBuilder containers;
  for (float x = kPitch - length / 2; x < length / 2 - kPitch / 2; x += kPitch) {
    if (std::abs(x) < kWarehouseDoorSize.x) continue;
    if (++seed % 3 == 0) {
      const auto placed = containers.at({x, 0, kRow + 1});
      drawYardContainer(containers, seed);
      continue;
    }
    for (int pallet = 0; pallet < 5; ++pallet) {
      // Three pallets stand in front and two behind: number 4 lands in column 0 of row 1, 1.6 m
      // further from the track.
      addPallet(yard.space, static_cast<Goods>(seed % kGoodsCount))
          .setLocalPosition(Vec3(x, 0, kRow) + kPalletPitch * Vec3(pallet % 3 - 1, 0, pallet / 3));
    }
  }
  yard.space.addChild("Containers").add<MeshRenderer>(containers.build());
  addForklift(yard.space.addChild("YardForklift", {1, 0, kRow}, euler(0, 150, 0)),
              kForkliftPaints[seed % kForkliftPaints.size()]);
}

// The box is raised by half its height so that the object's origin stays at the bottom. Its own
// friction is zero, which helps a vehicle to slide along it instead of catching.
SceneObject& addSolid(SceneObject& parent, Vec3 base, Vec3 size) {
  SceneObject& solid = parent.addChild("Solid", base);
  solid.add<BoxCollider>(size, kUp * (size.y / 2)).friction = 0;
  return solid;
}

SceneObject& addUnseenWall(SceneObject& parent, Vec3 from, Vec3 to) {
  constexpr float kThickness = 0.4f;
  // The box is long in z, and lookRotation then points z from one end to the other, so the two
  // ends must not coincide.
  SceneObject& wall = addSolid(parent, (from + to) * 0.5f, {kThickness, kWallHeight, distance(from, to)});
  wall.setLocalRotation(lookRotation(to - from));
  wall.setLayer(kUnseenByRaysLayer);
  return wall;
}

UnloadingStop addUnloadingStop(const LevelContext& level, const YardSite& site, float at) {
  addNoticeBoard(level.props, level.linesidePose(at - kWarningBoardDistance), site.name, rgb(0x1f3f66), kWhite);
  const StopZone stop = addStopZone(level, "unloadingdstop", at, site.entry["fullStop"].asBool(false));
  stop.zone.add<cargoloadtriggr>();
  auto& manager = level.root.addChild("Unloading").add<unloadingcargomngr>();
  manager.traincolscrpt = level.master.TrainCollisionScriptScript;
  manager.PanelRaceButton = level.master.RaceBtnPanel;
  return {stop, manager};
}

SceneObject& inPlaceOfStaticView(SceneObject& camera) {
  camera.add<DisableSpecificCamera>();
  return camera;
}

void makeGoodsTrain(const LevelContext& level) {
  constexpr float kDrawnBack = 11;
  level.master.OpenDoorBtn = nullptr;
  level.master.doorAnimators = {};
  SceneObject& followed = *level.cameras.StaticCameraObj->get<SmoothFollowScript>()->target;
  // The target moves back from where it stands, so a second call would draw it back another 11 m.
  // The static camera must already have its target when this runs.
  followed.setLocalPosition(followed.localPosition() - kForward * kDrawnBack);
}

}  // namespace lumbreck
