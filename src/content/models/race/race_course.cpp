/*
 * Builds the start and finish gantries, the speed bump and the booster strip from generated
 * meshes. The gantries share one path: towers, beam, chequers and the line on the track go into
 * one mesh, and lamps, banner, floodlights and confetti are placed by the same beam constants, so
 * changing those moves them all. What changes during a race, the lit lamps and the confetti, sits
 * in inactive child objects that the caller gets back to switch on.
 */
#include "content/models/race/race_course.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/night_lamps.h"
#include "content/scenery/palette.h"
#include "content/scenery/works/signs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/texture.h"

namespace lumbreck {
namespace {

constexpr float kBeamBottom = 6.5f;
constexpr float kBeamTop = 8.5f;
constexpr float kBeamMiddle = (kBeamBottom + kBeamTop) / 2;
constexpr float kBeamHeight = kBeamTop - kBeamBottom;
constexpr float kBeamDepth = 0.7f;
constexpr float kFooting = -1.4f;
constexpr Color kRacingOrange = rgb(0xf0622a);
constexpr Color kInk = rgb(0x1b1c20);
constexpr Finish kFloodlit{.gloss = 60, .glow = 60};

constexpr int kStartLamps = 3;
constexpr float kLampRadius = 0.68f;
constexpr float kLampPitch = 1.9f;
constexpr Color kRedLight = rgb(0xff3020);
constexpr Color kGreenLight = rgb(0x2cf56c);

/// Squares in the xy plane about `center`, facing −z.
void drawChequers(MeshBuilder& mesh, Vec3 center, int columns, int rows, float square) {
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // Taking off half of the last index centres the board: six columns of 0.35 have their
      // middles from −0.875 to 0.875.
      const Vec2 place = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.f) * square;
      mesh.paint((column + row) % 2 == 0 ? kInk : kOffWhite, kFloodlit);
      mesh.panel(center + Vec3(place, 0), Vec2(square), -kForward);
    }
  }
}

void drawTower(MeshBuilder& mesh, float x) {
  constexpr float kHalf = 0.35f;
  constexpr int kBays = 6;
  mesh.paint(kConcrete).taperedBox({x, kFooting, 0}, Vec2(1.5f), Vec2(1.1f), -kFooting + 0.3f);
  mesh.paint(kRacingOrange, kSatin);
  for (const float z : {-kHalf, kHalf}) {
    for (const float side : {-kHalf, kHalf}) mesh.box({x + side, kBeamTop / 2, z}, {0.14f, kBeamTop, 0.14f});
    for (int bay = 0; bay < kBays; ++bay) {
      // Alternate bays lean opposite ways, so each rod starts where the last one ended and the
      // lattice climbs as one zigzag.
      const float lean = bay % 2 == 0 ? kHalf : -kHalf;
      mesh.rod({x - lean, kBeamBottom * bay / kBays, z}, {x + lean, kBeamBottom * (bay + 1) / kBays, z}, 0.05f, 4);
    }
  }
  mesh.bevelBox({x, kBeamMiddle, 0}, {1.1f, kBeamHeight + 0.4f, 1.1f}, 0.1f);
}

void drawChequeredFlag(MeshBuilder& mesh, float x) {
  constexpr float kPoleTop = kBeamTop + 3.2f;
  mesh.paint(kGalvanised, kSatin).rod({x, kBeamTop, 0}, {x, kPoleTop, 0}, 0.05f).sphere({x, kPoleTop, 0}, 0.11f, 6);
  const auto flying = mesh.at({x, kPoleTop - 0.85f, 0}, {0, 20, -4});
  // The cloth is 2.1 wide about x = 1.1, so it begins 0.05 out, just at the pole's surface. The
  // copy mirrored in z gives it a back.
  mesh.mirrored([&] { drawChequers(mesh, {1.1f, 0, -0.01f}, 6, 4, 0.35f); }, kForward);
}

/// Two towers and the beam between them, chequered at both ends up to `clearWidth` in the middle.
void drawGantry(MeshBuilder& mesh, float span, float clearWidth) {
  constexpr int kRows = 3;
  constexpr float kSquare = (kBeamHeight - 0.2f) / kRows;
  // The cast drops any part of a square. A span of 14 with a clear width of 6.3 gives 6.7 / 2 /
  // 0.6 = 5.58, so 5 columns, from 3.15 to 6.15 out from the middle. A span below the clear width
  // plus 1 gets no chequers.
  const int columns = static_cast<int>((span - clearWidth - 1) / 2 / kSquare);
  mesh.paint(kInk, kSatin).bevelBox(kUp * kBeamMiddle, {span, kBeamHeight, kBeamDepth}, 0.06f);
  mesh.mirrored([&] {
    drawTower(mesh, span / 2);
    const Vec3 middle{(clearWidth + columns * kSquare) / 2, kBeamMiddle, -kBeamDepth / 2 - 0.02f};
    mesh.mirrored([&] { drawChequers(mesh, middle, columns, kRows, kSquare); }, kForward);
  });
}

/// Lies on the sleepers, under the rail tops.
void drawLineOnTrack(MeshBuilder& mesh, float span, int rows) {
  constexpr float kSquare = 0.6f;
  constexpr float kSurface = -0.06f;
  const int columns = static_cast<int>((span - 1) / kSquare);
  mesh.paint(kConcrete).box({0, kSurface - 0.41f, 0}, {columns * kSquare + 0.2f, 0.8f, rows * kSquare + 0.2f});
  // A quarter turn about x lays the squares, which are drawn facing −z, face up, so that their
  // rows run along the track. They lie 0.01 above the slab to keep the two surfaces apart.
  const auto flat = mesh.at(kUp * kSurface, {90, 0, 0});
  drawChequers(mesh, {}, columns, rows, kSquare);
}

void addFloodlights(SceneObject& parent, float span) {
  for (const float side : {-1.f, 1.f}) addLantern(parent, {side * span / 2, kBeamBottom - 0.2f, -0.7f});
}

// Centres the row on the beam: three lamps stand at x = −1.9, 0 and 1.9, and 0.05 in front of its
// face.
Vec3 lampPlace(int lamp) {
  return {(static_cast<float>(lamp) - (kStartLamps - 1) / 2.f) * kLampPitch, kBeamMiddle, -kBeamDepth / 2 - 0.05f};
}

void addLitLamp(SceneObject& parent, int lamp, Color color) {
  MeshBuilder lens;
  lens.paint(color, kGlowing).ellipsoid(lampPlace(lamp), {kLampRadius, kLampRadius, 0.25f}, 16);
  parent.addChild("Lamp").add<MeshRenderer>(lens.build()).castsShadows = false;
}

// No flake dies before 3 seconds, by when 220 + 3 × 130 = 610 are out, still under the cap of 700.
// They start along the beam's top and fly up and on along +z.
SceneObject& addConfetti(SceneObject& parent, float span) {
  SceneObject& cannons = parent.addInactiveChild("Confetti");
  cannons.add<ParticleSystem>(
      ParticleSettings{.rate = 130,
                       .burst = 220,
                       .duration = 4,
                       .maxParticles = 700,
                       .shapeSize = {span, 0.5f, 1},
                       .shapeCenter = kUp * kBeamTop,
                       .direction = normalize(Vec3(0, 0.5f, 1)),
                       .spreadDegrees = 55,
                       .speed = {6, 24},
                       .lifetime = {3, 4.5f},
                       .acceleration = {0, -3, 0},
                       .drag = 1.1f,
                       .flutter = 0.5f,
                       .size = {0.14f, 0.24f},
                       .spinDegreesPerSecond = 400,
                       .palette = {kRacingOrange, kWarningYellow, kOffWhite, rgb(0x3fa9f5), rgb(0x6fcf5b)},
                       .fadeIn = 0,
                       .fadeOut = 0.15f,
                       .texture = std::make_shared<Texture>(Bitmap(2, 2, kWhite))});
  return cannons;
}

}  // namespace

StartGantryModel addStartGantry(SceneObject& parent, float span) {
  MeshBuilder mesh;
  drawGantry(mesh, span, kStartLamps * kLampPitch + 0.6f);
  drawLineOnTrack(mesh, span, 1);
  // The green parent must exist before the loop, which hangs one green lens on it for each lamp.
  // Those light together, while each red lens has an object of its own and can be lit in turn.
  StartGantryModel model{.greenLamps = parent.addInactiveChild("Green")};
  for (int lamp = 0; lamp < kStartLamps; ++lamp) {
    mesh.paint(kGalvanised, kSatin).disc(lampPlace(lamp) + kForward * 0.02f, kLampRadius + 0.1f, -kForward, 16);
    // This dark disc is the unlit lamp. A lit lens bulges out in front of it once its object is
    // switched on.
    mesh.paint(kRedLight.shaded(0.2f), kGlossy).disc(lampPlace(lamp), kLampRadius, -kForward, 16);
    addLitLamp(*model.redLamps.emplace_back(parent.addInactiveChild("Red")), lamp, kRedLight);
    addLitLamp(*model.greenLamps, lamp, kGreenLight);
  }
  parent.add<MeshRenderer>(mesh.build());
  addFloodlights(parent, span);
  return model;
}

SceneObject& addFinishGantry(SceneObject& parent, float span) {
  constexpr Vec2 kBannerSize{6.2f, kBeamHeight - 0.2f};
  MeshBuilder mesh;
  // Passing the banner's width makes the chequers begin 3.1 from the middle, where the banner
  // ends.
  drawGantry(mesh, span, kBannerSize.x);
  drawLineOnTrack(mesh, span, 4);
  mesh.mirrored([&] { drawChequeredFlag(mesh, span / 2); });
  parent.add<MeshRenderer>(mesh.build());

  MeshBuilder banner;
  for (const Vec3& facing : {-kForward, kForward}) {
    banner.panel(kUp * kBeamMiddle + facing * (kBeamDepth / 2 + 0.02f), kBannerSize, facing);
  }
  addSignFace(parent, banner.build(), letteredSign("FINISH", kBannerSize, kRacingOrange, kWhite));
  addFloodlights(parent, span);
  return addConfetti(parent, span);
}

void addSpeedBump(SceneObject& parent) {
  MeshBuilder mesh;
  for (int rib = 0; rib < 10; ++rib) {
    mesh.paint(rib % 2 == 0 ? kWarningYellow : kInk, kFloodlit);
    // Ribs are 0.9 long at the foot and 0.9 apart, so they touch below and leave grooves of 0.2
    // between their tops, which stay 0.03 under the rail tops.
    mesh.taperedBox({0, -0.3f, 0.9f * static_cast<float>(rib)}, {3, 0.9f}, {2.6f, 0.7f}, 0.27f);
  }
  parent.add<MeshRenderer>(mesh.build()).castsShadows = false;
}

void addBoosterStrip(SceneObject& parent) {
  const Outline chevron{{-1.3f, 0}, {0, 1.6f}, {1.3f, 0}, {1.3f, 1.2f}, {0, 2.8f}, {-1.3f, 1.2f}};
  MeshBuilder mesh;
  for (int arrow = 0; arrow < 6; ++arrow) {
    const auto placed = mesh.at(kForward * (2.6f * static_cast<float>(arrow)));
    mesh.paint(rgb(0x35d6ff), kGlowing).extrudeY(chevron, -0.3f, -0.03f);
  }
  parent.add<MeshRenderer>(mesh.build()).castsShadows = false;
}

}  // namespace lumbreck
