/*
 * Builds the warehouse as one shell mesh, one mesh of stock and a separate shutter that can move
 * on its own. addWarehouse picks a colour scheme by the seed, passes one MeshBuilder through the
 * walls, roof and doorway, and then hands the same seed to stockMesh. The drawing functions work
 * under the builder's current transform, which mesh.at changes until the object it returns goes
 * out of scope. Paint carries over from call to call, so the order of the drawing lines matters.
 */
#include "content/models/freight/warehouse.h"

#include <array>

#include "content/modelling/mesh_builder.h"
#include "content/models/freight/pallet.h"
#include "content/models/night_lamps.h"
#include "content/scenery/works/signs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

struct Colors {
  Color cladding, trim, roof;
};

constexpr std::array<Colors, 4> kColors{{{rgb(0x5f8fb8), rgb(0x24456b), rgb(0x8e979e)},
                                         {rgb(0xe3d6b4), rgb(0xa8432f), rgb(0x9a5540)},
                                         {rgb(0x6fa083), rgb(0x27503c), rgb(0x7d868b)},
                                         {rgb(0xb8584a), rgb(0x3b3f47), rgb(0x6d747c)}}};
constexpr Color kPlinth = rgb(0xb4aea2);
constexpr Color kLining = rgb(0xe9e6dc);
constexpr Color kHazardYellow = rgb(0xf2c230);
constexpr float kHalfWidth = kWarehouseSize.x / 2;
constexpr float kEaves = kWarehouseSize.y;
constexpr float kDepth = kWarehouseSize.z;
constexpr float kRidge = kEaves + 3.2f;
constexpr float kHalfDoor = kWarehouseDoorSize.x / 2;
constexpr float kWall = 0.3f;
constexpr float kPlinthHeight = 1.2f;
constexpr Vec2 kSignSize{10, 1.7f};
constexpr Vec3 kSignPlace{0, 7.2f, 0.22f};

/// A wall along x between two places, whose outside is the plane z = 0.
void drawWall(MeshBuilder& mesh, float from, float to, const Colors& colors) {
  constexpr float kRibPitch = 0.8f;
  constexpr float kWindowPitch = 3.1f;
  const float middle = (from + to) / 2;
  const float width = to - from;
  mesh.paint(colors.cladding).box({middle, kEaves / 2, -kWall / 2}, {width, kEaves, kWall});
  // The lining lies 0.01 behind the inner face of the box, as two surfaces in one plane would
  // flicker.
  mesh.paint(kLining).panel({middle, kEaves / 2, -kWall - 0.01f}, {width, kEaves}, -kForward);
  mesh.paint(kPlinth).box({middle, kPlinthHeight / 2, -kWall / 2}, {width, kPlinthHeight, kWall + 0.2f});
  mesh.paint(colors.cladding.shaded(0.86f));
  for (float x = from + kRibPitch / 2; x < to; x += kRibPitch) {
    mesh.taperedBox({x, kPlinthHeight, 0}, {0.14f, 0.1f}, {0.14f, 0.1f}, kEaves - kPlinthHeight);
  }
  // The count is cut to whole windows and the row is centred: a front wall is 13 - 3.5 = 9.5 long,
  // so it gets 3, at -3.1, 0 and 3.1 from its middle.
  const int windows = static_cast<int>(width / kWindowPitch);
  for (int window = 0; window < windows; ++window) {
    const Vec3 center{middle + kWindowPitch * (static_cast<float>(2 * window + 1 - windows) / 2), 5.4f, -kWall / 2};
    // Frames and panes go right through the wall and show on both sides. Outside, a rib reaches
    // 0.05, the frame 0.07 and the pane 0.09, so each stands clear of the one before it.
    mesh.paint(colors.trim).box(center, {2.3f, 1.2f, kWall + 0.14f});
    mesh.paint(rgb(0xa9cde0), kLitWindow);
    for (const float pane : {-0.54f, 0.54f}) mesh.box(center + kRight * pane, {1, 1, kWall + 0.18f});
  }
}

void drawWalls(MeshBuilder& mesh, const Colors& colors) {
  mesh.mirrored([&] {
    drawWall(mesh, kHalfDoor, kHalfWidth, colors);
    mesh.paint(colors.trim);
    for (const float z : {-0.1f, 0.1f - kDepth}) mesh.box({kHalfWidth - 0.1f, kEaves / 2, z}, {0.6f, kEaves, 0.6f});
    // Turned by 90 degrees, the wall's outside faces +x. This comes after the front wall and the
    // corner posts because it shifts all that is drawn up to the end of the lambda.
    const auto side = mesh.at({kHalfWidth, 0, -kDepth / 2}, {0, 90, 0});
    drawWall(mesh, -kDepth / 2, kDepth / 2, colors);
  });
  const auto back = mesh.at({0, 0, -kDepth}, {0, 180, 0});
  drawWall(mesh, -kHalfWidth, kHalfWidth, colors);
}

void drawRoof(MeshBuilder& mesh, const Colors& colors) {
  const Outline gable{{-kHalfWidth, kEaves}, {kHalfWidth, kEaves}, {0, kRidge}};
  mesh.paint(colors.cladding.shaded(0.93f)).extrudeZ(gable, -kWall, 0.06f, 0);
  mesh.extrudeZ(gable, -kDepth - 0.06f, kWall - kDepth, 0);
  mesh.mirrored([&] {
    const Vec3 ridge{0, kRidge + 0.1f, 0};
    const Vec3 eaves{kHalfWidth + 0.8f, kEaves - 0.1f, 0};
    // One slab makes half the roof. Its width of kDepth + 1 gives an overhang of 0.5 at each
    // gable.
    mesh.paint(colors.roof).beam(ridge - kForward * (kDepth / 2), eaves - kForward * (kDepth / 2), {kDepth + 1, 0.2f});
    mesh.paint(colors.trim);
    for (const float z : {0.55f, -kDepth - 0.55f})
      mesh.beam(ridge + kForward * z, eaves + kForward * z, {0.16f, 0.45f});
    for (const float z : {-3.5f, -8.5f, -13.5f}) {
      const Vec3 along = kForward * z;
      // A skylight is 0.28 thick against the roof's 0.2, so it stands out by 0.04 both above and
      // below.
      mesh.paint(rgb(0xdcebf2), kNightLamp)
          .beam(lerp(ridge, eaves, 0.25f) + along, lerp(ridge, eaves, 0.7f) + along, {1.6f, 0.28f});
      mesh.paint(colors.trim).beam(Vec3(0, kEaves, z), Vec3(kHalfWidth - kWall, kEaves, z), {0.2f, 0.3f});
    }
  });
  mesh.paint(colors.trim).box({0, kRidge + 0.2f, -kDepth / 2}, {0.6f, 0.2f, kDepth + 1.2f});
}

void drawDoorway(MeshBuilder& mesh, const Colors& colors) {
  constexpr float kStripe = 0.4f;
  const float height = kWarehouseDoorSize.y;
  mesh.paint(colors.cladding).box({0, (height + kEaves) / 2, -kWall / 2}, {2 * kHalfDoor, kEaves - height, kWall});
  mesh.paint(colors.trim).bevelBox({0, height + 0.35f, 0.1f}, {2 * kHalfDoor + 0.9f, 0.8f, 0.9f}, 0.12f);
  // The board's front is at 0.22 - 0.1 + 0.08 = 0.2, just behind the lettered face that
  // addWarehouse puts at 0.22.
  mesh.box(kSignPlace - kForward * 0.1f, {kSignSize + 0.2f, 0.16f});
  mesh.mirrored([&] {
    mesh.paint(colors.trim).box({kHalfDoor + 0.15f, height / 2, -0.1f}, {0.4f, height, 0.7f});
    for (int stripe = 0; stripe < 5; ++stripe) {
      mesh.paint(stripe % 2 == 0 ? kHazardYellow : rgb(0x24262a))
          .box({kHalfDoor + 0.15f, kStripe * (static_cast<float>(stripe) + 0.5f), -0.1f}, {0.46f, kStripe, 0.76f});
    }
    mesh.paint(rgb(0xfff1cf), kNightLamp).box({kHalfDoor + 1.2f, 4.3f, 0.25f}, {0.5f, 0.22f, 0.4f});
  });
  mesh.paint(colors.trim).box({kHalfWidth - 3, 1.1f, 0.1f}, {1.3f, 2.2f, 0.12f});
  mesh.box({kHalfWidth - 3, 2.45f, 0.4f}, {1.9f, 0.1f, 0.8f});
}

// Puts one pallet on each level of each bay. Its place and its goods both come from a running
// seed, so equal seeds give equal stock, and unsigned overflow just wraps. From seed 0 the first
// step gives 3: 3 % 4 puts the pallet at 0.6, and 3 % 7 picks Bricks.
std::shared_ptr<Mesh> stockMesh(std::uint32_t seed) {
  constexpr int kBays = 6;
  constexpr std::array kLevels{0.f, 1.7f, 3.4f};
  MeshBuilder mesh;
  for (int bay = 0; bay < kBays; ++bay) {
    const float x = kRackBayWidth * (static_cast<float>(2 * bay + 1 - kBays) / 2);
    const auto placed = mesh.at({x, 0, kWarehouseRackZone - kDepth - kRackDepth / 2});
    drawRackFrame(mesh, 4.6f);
    for (const float level : kLevels) {
      if (level > 0) drawRackShelf(mesh, level);
      seed = seed * 5 + 3;
      const auto shelved = mesh.at({seed % 4 < 2 ? -0.7f : 0.6f, level, 0});
      // The first remainder runs from 0 to 6 and the second folds 6 back to 0, which keeps the
      // cast within Goods and gives Cartons two of the seven cases.
      drawPallet(mesh, static_cast<Goods>(seed % 7 % kGoodsCount));
    }
  }
  return mesh.build();
}

// The slats are laid along +z from the origin, and the child is then turned by 90 degrees to hang
// from the top of the doorway. Scaling z therefore moves the lower edge and leaves the upper one
// in place. The last slat, the yellow one, is at the bottom.
SceneObject& addShutter(SceneObject& warehouse) {
  constexpr int kSlats = 14;
  constexpr float kSlat = kWarehouseDoorSize.y / kSlats;
  MeshBuilder mesh;
  for (int slat = 0; slat < kSlats; ++slat) {
    const Color color = slat == kSlats - 1 ? kHazardYellow : rgb(0xc9ced2).shaded(slat % 2 == 0 ? 1 : 0.88f);
    mesh.paint(color).box(kForward * (kSlat * (static_cast<float>(slat) + 0.5f)),
                          {kWarehouseDoorSize.x, slat % 2 == 0 ? 0.1f : 0.06f, kSlat});
  }
  SceneObject& shutter = warehouse.addChild("Shutter", {0, kWarehouseDoorSize.y, -kWall / 2}, euler(90, 0, 0));
  shutter.add<MeshRenderer>(mesh.build());
  return shutter;
}

}  // namespace

WarehouseModel addWarehouse(SceneObject& parent, const Pose& pose, std::string_view name, std::uint32_t seed) {
  constexpr float kStockShownWithin = 70;
  const Colors& colors = kColors[seed % kColors.size()];
  SceneObject& root = parent.addChild("Warehouse", pose.position, pose.rotation);
  MeshBuilder shell;
  drawWalls(shell, colors);
  drawRoof(shell, colors);
  drawDoorway(shell, colors);
  // Boxes stand for its walls in the collision space, so only the GPU needs its meshes.
  root.add<MeshRenderer>(shell.shadeGround(1.5f, 0.25f).build()).mesh->letGoOnceUploaded();

  auto& stock = root.addChild("Stock").add<MeshRenderer>(stockMesh(seed));
  stock.mesh->letGoOnceUploaded();
  // Past this distance the level of detail has no mesh, so the stock is not drawn at all.
  stock.lods = {{kStockShownWithin, nullptr}};
  stock.castsShadows = false;
  addSignFace(root, MeshBuilder().panel(kSignPlace, kSignSize, kForward).build(),
              letteredSign(name, kSignSize, colors.trim, kWhite));
  addLantern(root, {0, kEaves - 0.6f, -kDepth / 2}, 20);
  // The roof has no collider, so the rain and snow are kept out of the hall by its bounds.
  root.add<ParticleShelter>(Bounds{{-kHalfWidth, 0, -kDepth}, {kHalfWidth, kRidge, 0}});
  return {root, addShutter(root)};
}

}  // namespace lumbreck
