// What the driver sees of the cab. Everything is measured from the driver's eyes.
#include <fmt/core.h>

#include "content/models/trains/car_design.h"
#include "content/models/trains/train_model.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

// From the eyes a smaller cab looks the same, and none of the engine's outside reaches into it.
constexpr float kShrink = 0.5f;

// The parts are drawn at these sizes and halved by `kShrink`, so the screen ends up 0.575 ahead of
// the eyes. Shell, desk and windscreen meet only because they share these values.
constexpr float kScreenZ = 1.15f;
constexpr float kSillY = -0.36f;
constexpr float kHeaderY = 0.55f;
constexpr float kWallX = 1.25f;
constexpr float kBackZ = -0.9f;
constexpr float kFloorY = -1.2f;

struct CabStyle {
  Vec3 eye;
  Color walls;
  Color desk;
  /// How round the windscreen's corners are.
  float cornerRadius;
  /// Dials in place of screens.
  bool analogue;
  bool splitScreen;
};

// Rows are picked by the number of the train kind, so they must follow the order of `TrainKind`,
// with one row for each kind.
constexpr CabStyle kStyles[] = {
    {{0, 2.75f, 6.3f}, rgb(0xb9bdc0), rgb(0x2f4a66), 0.14f, false, false},
    {{0.35f, 3.5f, 5.7f}, rgb(0x8fa592), rgb(0x39433d), 0.16f, true, true},
    {{1.15f, 3.4f, 0.08f}, rgb(0x7a5234), rgb(0x2a2b2e), 0.4f, true, false},
    {{0, 2.9f, 4.4f}, rgb(0x9fa6ae), rgb(0x2c3038), 0.22f, false, false},
    {{0.4f, 3.6f, 5.1f}, rgb(0xc7bc9f), rgb(0x3b3a38), 0.06f, true, true},
    {{0, 3.f, 3.3f}, rgb(0xd3d7db), rgb(0x27313f), 0.34f, false, false},
};

const CabStyle& styleOf(TrainKind kind) { return kStyles[static_cast<int>(kind)]; }

// The cab is always in its own shade; a little glow stands in for the light that bounces round it.
Paint indoors(Color color) { return {color, {.gloss = 40, .glow = 28}}; }

void addWindscreen(MeshBuilder& mesh, const CabStyle& style) {
  const Outline opening =
      roundedOutline({{-1.f, kSillY}, {1.f, kSillY}, {0.9f, kHeaderY}, {-0.9f, kHeaderY}}, style.cornerRadius, 5);
  // Scales the opening about the line straight ahead of the eyes. At 1.9 its lower corners reach
  // well past the side walls at 1.25, so no gap shows around the screen.
  const auto ring = [&](float z, float scale) { return sectionAt(opening, {0, 0, z}, Vec2(scale)); };
  const auto paintOf = [&](int section, int) { return section < 2 ? indoors(style.walls) : kRubber; };
  // A closed frame, from the outer edge in to the rubber seal and out again.
  mesh.loft({ring(kScreenZ - 0.15f, 1.9f), ring(kScreenZ - 0.08f, 1.1f), ring(kScreenZ - 0.02f, 1.04f),
             ring(kScreenZ, 1), ring(kScreenZ + 0.05f, 1), ring(kScreenZ + 0.05f, 1.9f), ring(kScreenZ - 0.15f, 1.9f)},
            {.creaseDegrees = 30, .capStart = false, .capEnd = false, .paintOf = paintOf});
  if (style.splitScreen) {
    // Puts the pillar across the car's middle from a driver who sits off centre: an eye at x =
    // 0.35 gives −0.45.
    const float x = -style.eye.x - 0.1f;
    mesh.paint(indoors(style.walls.shaded(0.8f))).beam({x, kSillY, kScreenZ}, {x, kHeaderY, kScreenZ}, {0.05f, 0.05f});
  }
  // Lies beyond the frame's far face, which is at 0.05, so it is seen through the opening.
  mesh.paint(kRubber).rod({0.2f, kSillY, kScreenZ + 0.08f}, {0.78f, kSillY + 0.1f, kScreenZ + 0.08f}, 0.008f, 4);
}

void addShell(MeshBuilder& mesh, const CabStyle& style) {
  const float middle = (kScreenZ + kBackZ) / 2;
  const float depth = kScreenZ - kBackZ;
  mesh.paint(indoors(style.walls))
      .box({0, kHeaderY + 0.2f, middle}, {2 * kWallX, 0.1f, depth})
      .box({0, -0.2f, kBackZ}, {2 * kWallX, 2, 0.1f});
  // Each side is pieced together around a window: a low wall up to the sill, a strip under the
  // roof and a post at either end. That leaves an opening from z = −0.4 to 0.85 and from the sill
  // up to 0.45. The front gets no wall here, as the windscreen and the desk fill it.
  mesh.mirrored([&] {
    mesh.paint(indoors(style.walls))
        .box({kWallX, (kFloorY + kSillY) / 2, middle}, {0.1f, kSillY - kFloorY, depth})
        .box({kWallX, kHeaderY + 0.05f, middle}, {0.1f, 0.3f, depth})
        .box({kWallX, 0.1f, kBackZ + 0.25f}, {0.1f, 1, 0.5f})
        .box({kWallX, 0.1f, kScreenZ - 0.15f}, {0.1f, 1, 0.3f});
    mesh.paint(kRubber).box({kWallX - 0.02f, kSillY, middle}, {0.12f, 0.04f, depth});
  });
  mesh.paint(indoors(style.desk.shaded(0.6f))).box({0, kFloorY, middle}, {2 * kWallX, 0.1f, depth});
}

// Instruments are drawn on a panel that faces −z.
void addDial(MeshBuilder& mesh, Vec2 place, float radius, float reading) {
  // A larger lift comes nearer to the driver. Rim, face, ticks and needle each get their own, from
  // 0.002 to 0.007, so that they cover one another in that order.
  const auto at = [&](Vec2 offset, float lift) { return Vec3(place + offset, -lift); };
  const auto toward = [&](float share) {
    // The scale sweeps 260 degrees over the top: 0 points low on the −x side, 0.5 straight up and
    // 1 low on the +x side. The result is already multiplied by the radius, so callers scale it by
    // a share of the dial.
    return Vec2(-cosDegrees(share * 260 - 40), sinDegrees(share * 260 - 40)) * radius;
  };
  mesh.paint(rgb(0xcfa955), {.gloss = 150, .metal = 120, .glow = 50})
      .disc(at({}, 0.002f), radius * 1.16f, -kForward, 20);
  mesh.paint(rgb(0xe9e2cc), {.glow = 130}).disc(at({}, 0.004f), radius, -kForward, 20).paint(kRubber);
  // Nine ticks bound eight steps of 32.5 degrees, with one at either end of the scale.
  for (int tick = 0; tick <= 8; ++tick) {
    const Vec2 rim = toward(static_cast<float>(tick) / 8);
    mesh.rod(at(rim * 0.72f, 0.005f), at(rim * 0.92f, 0.005f), 0.0016f, 3);
  }
  mesh.paint(rgb(0xc9281e), kGlowing).rod(at({}, 0.007f), at(toward(reading) * 0.8f, 0.007f), 0.002f, 3);
}

void addDisplay(MeshBuilder& mesh, Vec2 place, Color ink) {
  constexpr Vec2 kSize{0.22f, 0.115f};
  mesh.paint(kRubber).bevelBox({place, 0}, {kSize + 0.025f, 0.016f}, 0.005f);
  mesh.paint(rgb(0x0d2233), kGlowing).panel({place, -0.01f}, kSize, -kForward).paint(ink, kGlowing);
  const float lengths[] = {0.16f, 0.09f, 0.13f, 0.06f};
  Vec2 start = place + Vec2(-0.095f, 0.036f);
  for (const float length : lengths) {
    // Adding half the length lines the bars up at their −x ends, whatever their lengths. The four
    // rows sit at 0.036, 0.012, −0.012 and −0.036, evenly about the middle of the screen.
    mesh.panel({start.x + length / 2, start.y, -0.012f}, {length, 0.009f}, -kForward);
    start.y -= 0.024f;
  }
}

void addInstruments(MeshBuilder& mesh, const CabStyle& style) {
  // Tilts the panel's face up toward the eyes, which are above it. Within this placement the
  // housing's front is at z = 0, so whatever is to be seen on it needs a negative z.
  const auto panel = mesh.at({0, kSillY - 0.045f, 0.9f}, {32, 0, 0});
  mesh.paint(indoors(style.desk)).bevelBox({0, 0, 0.06f}, {1.1f, 0.2f, 0.12f}, 0.02f);
  addDial(mesh, {0, 0}, 0.068f, 0.3f);
  for (const float side : {-1.f, 1.f}) {
    if (style.analogue) {
      // `side` also varies the readings, so that the pairs don't match: 0.4 and 0.7 here, 0.6 and
      // 0.2 on the outer dials.
      addDial(mesh, {side * 0.17f, 0}, 0.05f, 0.55f + 0.15f * side);
      addDial(mesh, {side * 0.31f, 0}, 0.04f, 0.4f - 0.2f * side);
    } else {
      addDisplay(mesh, {side * 0.24f, 0}, side < 0 ? rgb(0x5fd4ff) : rgb(0x8df0a0));
    }
    float y = 0.045f;
    for (const Color& lamp : {rgb(0x58d66f), rgb(0xffb836), rgb(0xb23a32)}) {
      mesh.paint(lamp, kGlowing).disc({side * 0.45f, y, -0.003f}, 0.013f, -kForward, 10);
      y -= 0.045f;
    }
  }
}

void addDesk(MeshBuilder& mesh, const CabStyle& style) {
  // The outline's points are z and then y, and it is drawn out along x from wall to wall.
  mesh.paint(indoors(style.desk.shaded(1.25f)))
      .extrudeX(
          {{kScreenZ, kSillY - 0.04f}, {0.95f, kSillY - 0.1f}, {0.5f, -0.6f}, {0.5f, kFloorY}, {kScreenZ, kFloorY}},
          -kWallX, kWallX, 0);
  addInstruments(mesh, style);
  for (const float side : {-1.f, 1.f}) {
    // Chosen to lie on the desk's slope, which falls from −0.46 at z = 0.95 to −0.6 at 0.5 and so
    // is at about −0.5 here. A change to that outline has to move the levers too.
    const Vec3 foot{side * 0.68f, -0.5f, 0.82f};
    const Vec3 knob = foot + Vec3(0, 0.1f, 0.02f);
    mesh.paint(kRubber).box(foot, {0.06f, 0.03f, 0.2f}).paint(kSteel).rod(foot, knob, 0.008f);
    mesh.paint(indoors(side < 0 ? rgb(0x1c1d20) : rgb(0xc23227))).sphere(knob, 0.026f, 10);
  }
}

}  // namespace

// The interior's own origin is at the eyes, so this is where it belongs in the car.
Vec3 cabEye(TrainKind kind) { return styleOf(kind).eye; }

SceneObject& addCabInterior(SceneObject& parent, TrainKind kind) {
  // The mesh is shared by all cabs of a kind. Only the kind is in the key, so anything else that
  // came to shape the mesh would have to be added to it.
  const auto interior = Resources::cached<Mesh>(fmt::format("Trains/{}/Cab", static_cast<int>(kind)), [&] {
    MeshBuilder mesh;
    // Has to come before the parts, so that they are drawn at the smaller scale.
    mesh.scale(Vec3(kShrink));
    addWindscreen(mesh, styleOf(kind));
    addShell(mesh, styleOf(kind));
    addDesk(mesh, styleOf(kind));
    return mesh.build();
  });
  SceneObject& cab = parent.addChild("CabInterior");
  auto& renderer = cab.add<MeshRenderer>(interior);
  renderer.castsShadows = false;
  // The shadow map is far too coarse for things an arm's length away.
  renderer.receivesShadows = false;
  return cab;
}

}  // namespace lumbreck
