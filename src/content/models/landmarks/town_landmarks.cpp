// The landmarks of cities and suburbs.
#include <array>

#include "content/models/landmarks/parts.h"
#include "content/models/night_lamps.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::landmark {
namespace {

constexpr std::array kFairColors{kPaintedRed, kPaintedYellow, kPaintedBlue, rgb(0x3f9e6a)};
// The spokes, rim rods and gondolas all follow from this count. With four colours it should stay a
// multiple of four: at 13, sectors 12 and 0 would both be red, side by side.
constexpr int kGondolas = 12;
constexpr float kWheelRadius = 12;
// The rim's lowest point is 15.5 - 12 = 3.5 above the ground and a gondola hangs 2.3 below it,
// which leaves 1.2 of clearance. A larger wheel needs a higher hub.
constexpr Vec3 kWheelHub{0, 15.5f, -6};
constexpr float kWheelSecondsATurn = 36;
constexpr Color kCopper = rgb(0x5b9a86);
constexpr Color kSandstone = rgb(0xdcc59b);

void drawGlassHall(MeshBuilder& mesh, Vec2 size, float length) {
  const Outline arch = arcOutline({0, 1}, size, 0, 180, 8);
  mesh.paint(kSandstone).box({}, {2 * size.x + 0.6f, 2, length + 0.6f});
  mesh.paint(rgb(0x8cc4c2), kLitWindow).extrudeZ(arch, -length / 2, length / 2, 0);
  mesh.paint(kPaintedWhite);
  // Ribs start at one end and step by 2, so both ends get one only if `length` is a multiple of 2:
  // a length of 20 gives eleven, from -10 to 10.
  for (float z = -length / 2; z <= length / 2; z += 2) mesh.tube(sectionAt(arch, kForward * z), 0.14f, 3);
  for (const Vec2& bar : arch) mesh.rod({bar, -length / 2}, {bar, length / 2}, 0.1f, 3);
}

void drawClockFace(MeshBuilder& mesh, Vec3 center) {
  const auto placed = mesh.at(center);
  // The face is layered outward: rim to 0.15, dial at 0.2, marks and hands at 0.25. The gaps keep
  // flat surfaces from sharing a plane and flickering.
  mesh.paint(kPaintedYellow).cylinder({}, kForward * 0.15f, 2.9f, 20);
  mesh.paint(kPaintedWhite, kNightLamp).disc(kForward * 0.2f, 2.55f, kForward, 20);
  mesh.paint(kShade).translate(kForward * 0.25f);
  const auto drawMark = [&](int) { mesh.panel(kUp * 2.15f, {0.18f, 0.5f}, kForward); };
  around(mesh, 12, drawMark, kForward);
  mesh.rod({}, {1.1f, 0.8f, 0}, 0.14f, 4).rod({}, {-1.7f, 1, 0}, 0.1f, 4);
}

void drawWheelSector(MeshBuilder& mesh, Color bulbs) {
  // The direction of the next spoke. `around` turns each sector by the same 30 degrees about the
  // same axis, so each rim rod ends where the next begins and the rings close.
  const Vec3 next = axisAngle(kForward, 360.f / kGondolas) * kUp;
  const auto drawSide = [&] {
    const Vec3 side = kForward * 1.2f;
    mesh.paint(kPaintedWhite, {.nightGlow = 120}).rod(side, side + kUp * kWheelRadius, 0.13f, 4);
    for (const float radius : {kWheelRadius, 0.6f * kWheelRadius}) {
      mesh.paint(bulbs, kGlowing).rod(side + kUp * radius, side + next * radius, 0.2f, 4);
    }
  };
  mesh.mirrored(drawSide, kForward);
}

/// Each gondola turns back as fast as the wheel turns on, and so hangs level.
void addBigWheel(SceneObject& site) {
  MeshBuilder mesh;
  const auto drawSector = [&](int sector) { drawWheelSector(mesh, kFairColors[sector % kFairColors.size()]); };
  around(mesh, kGondolas, drawSector, kForward);
  SceneObject& wheel = addTurning(site, kWheelHub, mesh, kForward, kWheelSecondsATurn);
  // The mesh is used again for each gondola, which relies on addTurning leaving it empty;
  // otherwise each would carry the wheel too. A gondola is drawn downward from its origin, the
  // point it hangs and turns about.
  for (int gondola = 0; gondola < kGondolas; ++gondola) {
    mesh.paint(kFairColors[gondola % kFairColors.size()]).lathe({{0.7f, -2.3f}, {1.05f, -1.4f}}, 8);
    mesh.cone(kUp * -0.6f, {}, 1.1f, 0, 8).paint(kWindow).cylinder(kUp * -1.4f, kUp * -0.6f, 0.85f, 8);
    const Vec3 place = axisAngle(kForward, 360.f * static_cast<float>(gondola) / kGondolas) * kUp * kWheelRadius;
    // As a child of the wheel, the gondola inherits its turn; the opposite axis at the same speed
    // cancels it. After 9 seconds that is 90 degrees one way and 90 back.
    addTurning(wheel, place, mesh, -kForward, kWheelSecondsATurn);
  }
}

// `profile` needs at least two points, since the second is taken as the eaves that carry the
// bulbs. An even number of sides lets the stripes alternate across the seam: side 15 is white,
// side 0 striped.
void drawStripedRoof(MeshBuilder& mesh, const Outline& profile, Color stripe) {
  drawTurned(mesh, profile, 16, [stripe](int, int side) { return Paint{side % 2 == 0 ? stripe : kPaintedWhite}; });
  const Vec2& eaves = profile[1];
  around(mesh, 16, [&](int) { mesh.paint(rgb(0xffe2a0), kGlowing).sphere({0, eaves.y, eaves.x + 0.1f}, 0.2f, 4); });
}

void addRoundabout(SceneObject& site, Vec3 place) {
  MeshBuilder mesh;
  drawStripedRoof(mesh, {{5, 3.8f}, {5, 4.5f}, {0.1f, 7}}, kPaintedBlue);
  mesh.paint(kPaintedRed).cylinder(-kUp, kUp * 0.5f, 5, 16).paint(kWindow).cylinder({}, kUp * 4.f, 1.2f, 8);
  around(mesh, 8, [&](int seat) {
    mesh.paint(kPaintedYellow).rod({0, 0, 4}, {0, 4, 4}, 0.07f, 4);
    mesh.paint(kFairColors[seat % kFairColors.size()]).ellipsoid({0, 1.5f, 4}, {0.9f, 0.45f, 0.4f}, 6);
  });
  addTurning(site, place, mesh, kUp, 8);
}

void drawPitch(MeshBuilder& mesh) {
  constexpr Vec2 kPitch{24, 40};
  constexpr int kStrips = 8;
  for (int strip = 0; strip < kStrips; ++strip) {
    // Centres the strips on the origin: strip 0 lies at 40 * (0.0625 - 0.5) = -17.5 and strip 7 at
    // 17.5. Each is 5 deep, so together they fill -20 to 20 without gaps.
    const float z = kPitch.y * ((static_cast<float>(strip) + 0.5f) / kStrips - 0.5f);
    mesh.paint(rgb(0x4f9e48).shaded(strip % 2 == 0 ? 1 : 0.86f)).box({0, -0.3f, z}, {kPitch.x, 1, kPitch.y / kStrips});
  }
  mesh.paint(kPaintedWhite).tube(layerAt(arcOutline({}, Vec2(4), 0, 360, 16), kUp * 0.2f), 0.16f, 4);
  around(mesh, 2, [&](int) {
    mesh.tube({{-11, 0.2f, 0}, {11, 0.2f, 0}, {11, 0.2f, 19}, {-11, 0.2f, 19}, {-11, 0.2f, 0}}, 0.16f, 4);
    mesh.tube({{-3, 0, 19}, {-3, 2.4f, 19}, {3, 2.4f, 19}, {3, 0, 19}}, 0.14f, 4);
  });
}

void drawStand(MeshBuilder& mesh, float out, float length) {
  constexpr int kRows = 7;
  // Each row is a solid block from the footing up to its own top, so no gap shows beneath it. Rows
  // are 1.2 deep and 1.2 apart, so they touch.
  for (int row = 0; row < kRows; ++row) {
    const float top = 1 + static_cast<float>(row);
    mesh.paint(row % 3 == 1 ? kPaintedWhite : kPaintedBlue);
    mesh.box({0, (top - kFooting) / 2, -out - 1.2f * top}, {length, top + kFooting, 1.2f});
  }
  const float back = -out - 1.2f * (kRows + 0.7f);
  mesh.paint(kStone).box({0, 4.5f, back}, {length + 0.6f, 12, 0.5f});
  mesh.paint(kPaintedRed).beam({0, 10.5f, back}, {0, 12, -out - 2}, {length + 1, 0.35f});
}

}  // namespace

void buildGlasshouse(SceneObject& site) {
  MeshBuilder mesh;
  drawGlassHall(mesh, {4, 6.5f}, 20);
  {
    const auto across = mesh.at({}, {0, 90, 0});
    drawGlassHall(mesh, {5.5f, 7.5f}, 40);
  }
  // The arc stops at 85 degrees, which leaves a hole of radius 7 * cos 85, about 0.6, at the top.
  // The small cone of radius 0.9 at 15.8 covers it.
  const Outline dome = arcOutline({0, 8}, {7, 8}, 0, 85, 5);
  mesh.paint(kPaintedWhite).cylinder({}, kUp * 8.f, 7.2f, 12).cone(kUp * 15.8f, kUp * 19.f, 0.9f, 0, 6);
  mesh.paint(rgb(0x8cc4c2), kLitWindow).lathe(dome, 12, 0);
  around(mesh, 12, [&](int) { mesh.paint(kPaintedWhite).tube(sectionAt(dome, {}), 0.15f, 3); });
  mesh.mirrored([&] {
    for (std::size_t bed = 0; bed < 3; ++bed) {
      mesh.paint(kFairColors[bed]).ellipsoid({7.5f + 4.5f * static_cast<float>(bed), 0, 10}, {1.8f, 0.7f, 2.6f}, 8);
    }
  });
  show(site, mesh);
}

void buildClockTower(SceneObject& site) {
  MeshBuilder mesh;
  mesh.paint(kSandstone).box({0, 4.5f, -6}, {32, 12, 12});
  mesh.paint(kCopper).taperedBox({0, 10.5f, -6}, {33, 13}, {24, 0}, 5);
  mesh.mirrored([&] {
    for (const float x : {6.f, 9.6f, 13.2f}) {
      for (const float y : {3.f, 7.5f}) mesh.paint(kWindow).box({x, y, -6}, {1.7f, 2.8f, 12.2f});
    }
    for (const float z : {-9.f, -3.f}) mesh.box({16, 5.5f, z}, {0.2f, 6, 1.7f});
  });
  mesh.paint(kSandstone.shaded(0.93f)).box(kUp * 9.f, {6.6f, 21, 6.6f}).bevelBox(kUp * 22.5f, Vec3(7.6f), 0.4f);
  // Each tier starts where the last ends: the clock stage reaches 22.5 + 3.8 = 26.3, and the first
  // slope adds 3.5 to make 29.8. Changing one height moves all those above it.
  mesh.paint(kCopper).taperedBox(kUp * 26.3f, Vec2(8.4f), Vec2(3), 3.5f).taperedBox(kUp * 29.8f, Vec2(3), {}, 7);
  around(mesh, 4, [&](int) {
    drawClockFace(mesh, {0, 22.5f, 3.8f});
    mesh.mirrored([&] { mesh.paint(kWindow).box({1.2f, 13, 3.3f}, {0.8f, 7, 0.2f}); });
  });
  mesh.paint(kTimber).extrudeZ(arcOutline({}, {1.8f, 5}, 0, 180, 8), 3, 3.4f);
  show(site, mesh);
}

void buildFairground(SceneObject& site) {
  MeshBuilder mesh;
  mesh.paint(rgb(0xc9b794)).cylinder(-kUp * kFooting, kUp * 0.1f, 23, 24);
  for (const float z : {-1.f, 1.f}) {
    const Vec3 bearing = kWheelHub + kForward * (1.8f * z);
    mesh.mirrored([&] { mesh.paint(kPaintedWhite).rod(bearing, {7, 0, kWheelHub.z + 3.5f * z}, 0.35f); });
  }
  mesh.paint(kPaintedYellow, kGlowing).cylinder(kWheelHub - kForward * 2.2f, kWheelHub + kForward * 2.2f, 1.1f);
  {
    const auto bigTop = mesh.at({-12, 0, 8});
    drawStripedRoof(mesh, {{7.4f, 0}, {7.2f, 3.6f}, {3, 6.2f}, {0.1f, 10}}, kPaintedRed);
    mesh.paint(kWindow).box({0, 1.4f, 7.1f}, {2.4f, 2.8f, 0.6f});
  }
  show(site, mesh);
  addBigWheel(site);
  addRoundabout(site, {12, 0, 9});
  addLantern(site, {0, 7, 10}, 34);
}

void buildStadium(SceneObject& site) {
  MeshBuilder mesh;
  {
    const auto across = mesh.at({}, {0, 90, 0});
    drawPitch(mesh);
  }
  drawStand(mesh, 13, 42);
  mesh.mirrored([&] {
    for (const float z : {-16.f, 16.f}) {
      mesh.paint(kSteel).cone({25, -kFooting, z}, {25, 20, z}, 0.5f, 0.25f, 6).box({25, 21, z}, {4.4f, 3, 0.4f});
      mesh.paint(rgb(0xfff6dc), kGlowing).box({25, 21, z}, {3.8f, 2.4f, 0.6f});
    }
    const auto end = mesh.at({}, {0, 90, 0});
    drawStand(mesh, 21, 24);
  });
  show(site, mesh);
}

void buildBroadcastTower(SceneObject& site) {
  constexpr Paint kConcrete{rgb(0xd5d3cc), {.nightGlow = 45}};
  MeshBuilder mesh;
  mesh.paint(kConcrete).lathe({{9, -kFooting}, {4, 5}, {2.4f, 13}, {1.8f, 36}}, 14, 60);
  const Outline pod{{1.9f, 23}, {7.5f, 26}, {8.2f, 26.6f}, {8.6f, 28.6f}, {8.4f, 29.2f}, {6.4f, 31}, {2, 32.5f}};
  drawTurned(mesh, pod, 28, [&](int ring, int side) {
    // Seven profile points make six rings. Rings 1 and 3 glow below and above the windows of ring
    // 2, where every fourth of the 28 sides stays concrete, giving seven pillars.
    if (ring == 1 || ring == 3) return Paint{rgb(0x43c6ff), kGlowing};
    return ring == 2 && side % 4 != 0 ? kWindow : kConcrete;
  });
  drawTurned(mesh, {{1.2f, 36}, {1, 40}, {0.8f, 44}, {0.5f, 48}, {0.1f, 54}}, 8, [&](int ring, int) {
    return ring % 2 == 0 ? Paint{kPaintedRed, kGlowing} : kConcrete;
  });
  // Pairs of radius and height that follow the shaft's taper. At height 7 the shaft's radius is 4
  // - 1.6 * 2 / 8 = 3.6, so a band of 3.7 + 0.1 stands out by 0.2. A new shaft profile needs new
  // radii here.
  for (const Vec2& band : Outline{{3.7f, 7}, {2.9f, 11}, {2.4f, 15}, {2.3f, 19}}) {
    mesh.paint(rgb(0xff5fb0), kGlowing).cylinder(kUp * band.y, kUp * (band.y + 0.35f), band.x + 0.1f, 14);
  }
  show(site, mesh);
}

}  // namespace lumbreck::landmark
