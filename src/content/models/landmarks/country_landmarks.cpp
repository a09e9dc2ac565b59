// The landmarks of fields, woods, sand and snow.
#include <array>

#include "content/models/landmarks/parts.h"
#include "content/models/night_lamps.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::landmark {
namespace {

// A spar along +y with its lattice and cloth to one side of it. The bars run from 2.4 to 10.2, the
// same span as the cloth, and lie against its front face at z = 0.04.
void drawSail(MeshBuilder& mesh) {
  constexpr float kLength = 10.5f;
  mesh.paint(kTimber).beam({}, kUp * kLength, {0.3f, 0.3f});
  for (float bar = 2.4f; bar < kLength; bar += 1.3f) mesh.box({1, bar, 0.1f}, {2.2f, 0.12f, 0.12f});
  mesh.paint(kPaintedWhite).box({1.1f, 6.3f, 0}, {1.9f, 7.8f, 0.08f});
}

// Sets merlons 2 apart from one end, so a length that is a multiple of 2 also gets one at the
// other end: 10 gives 6 of them. They stand on `middle` and take whatever paint is current.
void drawMerlons(MeshBuilder& mesh, Vec3 middle, float length) {
  for (float x = -length / 2; x <= length / 2; x += 2) mesh.box(middle + Vec3(x, 0.5f, 0), {1.1f, 1, 0.7f});
}

// The height runs from the foot to the roof's edge, and must be over 6.4 for the profile to keep
// rising from 4 to height - 2.4. The cone adds twice the radius: a radius of 3.2 and a height of
// 14 put the tip at 20.4. The flagpole starts 0.5 below the tip to be rooted in the roof.
void drawTurret(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
  const auto placed = mesh.at(foot);
  const float eaves = radius + 0.5f;
  mesh.paint(kStone.shaded(1.08f))
      .lathe({{eaves, -kFooting}, {radius, 4}, {radius, height - 2.4f}, {eaves, height - 1.8f}, {eaves, height}});
  mesh.paint(kPaintedRed.shaded(0.85f)).cone(kUp * height, kUp * (height + 2 * radius), eaves + 0.4f);
  around(mesh, 4, [&](int) { mesh.paint(kWindow).box({0, height - 4.5f, radius - 0.1f}, {0.6f, 1.6f, 0.3f}); });
  const float tip = height + 2 * radius;
  mesh.paint(kShade).rod(kUp * (tip - 0.5f), kUp * (tip + 2.6f), 0.07f);
  mesh.paint(kPaintedYellow).extrudeZ({{0, tip + 1.3f}, {2.4f, tip + 1.9f}, {0, tip + 2.5f}}, -0.04f, 0.04f);
}

/// With a lamp inside.
void drawTent(MeshBuilder& mesh, Color cloth) {
  mesh.paint(cloth, {.nightGlow = 90}).extrudeZ({{-2.1f, -0.3f}, {2.1f, -0.3f}, {0, 2.7f}}, -2.2f, 2.2f, 0);
  mesh.paint(kShade, kNightLamp).extrudeZ({{-0.7f, 0}, {0.7f, 0}, {0, 2}}, 2.2f, 2.24f, 0);
  mesh.paint(kTimber).rod({0, 0, 2.3f}, {0, 3.1f, 2.3f}, 0.05f);
}

void drawPyramid(MeshBuilder& mesh, Vec3 foot, float width) {
  constexpr int kCourses = 12;
  constexpr float kSteepness = 0.64f;
  const float step = width / kCourses;
  const auto placed = mesh.at(foot - kUp * kFooting, {0, 25, 0});
  for (int course = 0; course < kCourses; ++course) {
    const bool isCap = course == kCourses - 1;
    const float side = width - step * static_cast<float>(course);
    mesh.paint(isCap ? kPaintedYellow : rgb(0xe3bd7f).shaded(course % 2 == 0 ? 1 : 0.94f));
    mesh.taperedBox(kUp * (step * kSteepness * static_cast<float>(course)), Vec2(side),
                    Vec2(isCap ? 0 : side - 0.7f * step), step * kSteepness);
  }
}

void drawSnowman(MeshBuilder& mesh, Color scarf) {
  mesh.paint(rgb(0xfbfdff)).sphere(kUp * 0.8f, 1.1f).sphere(kUp * 2.2f, 0.8f).sphere(kUp * 3.3f, 0.58f);
  mesh.paint(scarf).cylinder(kUp * 2.75f, kUp * 3.f, 0.6f).box({0.35f, 2.4f, 0.72f}, {0.28f, 0.9f, 0.14f});
  mesh.paint(rgb(0xe8762a)).cone({0, 3.3f, 0.5f}, {0, 3.26f, 1.15f}, 0.11f, 0, 6);
  mesh.paint(kShade).cylinder(kUp * 3.72f, kUp * 3.8f, 0.66f).cylinder(kUp * 3.8f, kUp * 4.4f, 0.4f);
  mesh.mirrored([&] {
    mesh.paint(kShade).sphere({0.2f, 3.48f, 0.5f}, 0.08f, 5);
    mesh.paint(kTimber).rod({0.7f, 2.4f, 0}, {1.9f, 3.1f, 0.2f}, 0.06f);
  });
}

}  // namespace

void buildWindmill(SceneObject& site) {
  MeshBuilder mesh;
  mesh.paint(rgb(0xa85c44)).lathe({{5, -kFooting}, {4.6f, 4}}, 8, 0);
  mesh.paint(kPaintedWhite).lathe({{4.4f, 4}, {2.7f, 16}}, 8, 0);
  mesh.paint(kSlate).lathe({{3.1f, 16}, {2.9f, 17.6f}, {1.8f, 19}, {0, 19.8f}}, 12, 60);
  mesh.paint(kTimber).cylinder(kUp * 4.f, kUp * 4.3f, 6.3f, 16).cylinder({0, 17, 0}, {0, 17, 5}, 0.45f, 8);
  around(mesh, 16, [&](int) {
    // The rail spans a sixteenth of a turn: 6.1 * sin 22.5 = 2.33 and 6.1 * cos 22.5 = 5.64, so it
    // meets the next post. Another count needs another end point.
    mesh.rod({0, 4.3f, 6.1f}, {0, 5.4f, 6.1f}, 0.07f, 3).rod({0, 5.4f, 6.1f}, {2.33f, 5.4f, 5.64f}, 0.07f, 3);
  });
  around(mesh, 4, [&](int) {
    mesh.paint(kWindow).box({0, 8.5f, 3.6f}, {0.9f, 1.3f, 0.5f}).box({0, 12.5f, 3}, {0.9f, 1.3f, 0.5f});
  });
  mesh.paint(rgb(0x2f6b55)).box({0, 1.2f, 4.7f}, {1.5f, 2.6f, 0.5f});
  // The tower is built here, before the sails are drawn with the same builder, so that only they
  // end up in the turning mesh.
  show(site, mesh);
  const auto sail = [&](int) { drawSail(mesh); };
  around(mesh, 4, sail, kForward);
  // The hub is at a height of 17 and the sails are 10.5 long, so their tips come down to 6.5 and
  // clear the gallery rail at 5.4.
  addTurning(site, {0, 17, 4.7f}, mesh, kForward, 11);
}

void buildStoneCircle(SceneObject& site) {
  Random random(7);
  MeshBuilder mesh;
  // Each stone draws its lean and its shade from the one generator. The fixed seed gives the same
  // circle every time, but adding or reordering stones changes those drawn after them.
  const auto drawStone = [&](Vec3 center, Vec3 size) {
    const auto leaning = mesh.at(center, random.insideSphere() * 4.f);
    mesh.paint(kStone.shaded(random.range(0.95f, 1.25f))).bevelBox({}, size, 0.35f);
  };
  const auto drawArch = [&](float out, float height, bool standsWhole) {
    // The uprights run from 1 below the ground to `height`, so a leaning stone stays rooted.
    mesh.mirrored([&] { drawStone({1.7f, height / 2 - 0.5f, out}, {1.9f, height + 1, 1.4f}); });
    drawStone(standsWhole ? Vec3(0, height + 0.5f, out) : Vec3(0, 0.3f, out + 2.4f), {5.8f, 1.3f, 1.5f});
  };
  // Arches 1 and 5 of the nine have their lintel lying on the ground.
  around(mesh, 9, [&](int arch) { drawArch(12, 5.2f, arch % 4 != 1); });
  around(mesh, 3, [&](int) { drawArch(-5.5f, 7.5f, true); });
  drawStone(kUp * 0.3f, {3.6f, 1.2f, 1.8f});
  show(site, mesh);
}

void buildCastle(SceneObject& site) {
  constexpr float kHalfWidth = 14;
  MeshBuilder mesh;
  around(mesh, 4, [&](int) {
    mesh.paint(kStone).box({0, 3.5f, kHalfWidth}, {2 * kHalfWidth, 7 + 2 * kFooting, 2});
    // Both rows of merlons rely on the stone paint set for the wall, so they must come before
    // drawTurret, which leaves its own paint behind.
    drawMerlons(mesh, {0, 8.5f, kHalfWidth + 0.65f}, 20);
    drawMerlons(mesh, {0, 20, 5.65f}, 10);
    drawTurret(mesh, {kHalfWidth, 0, kHalfWidth}, 3.2f, 14);
    for (const float height : {12.5f, 16.5f}) {
      mesh.mirrored([&] { mesh.paint(kWindow).box({2.4f, height, 6}, {1, 2, 0.2f}); });
    }
  });
  mesh.paint(kStone.shaded(1.15f)).box(kUp * 9.f, {12, 22, 12}).box({0, 4.5f, kHalfWidth}, {9, 13, 4});
  drawMerlons(mesh, {0, 11, kHalfWidth + 1.65f}, 8);
  mesh.paint(kShade).extrudeZ(arcOutline({}, {2.4f, 6}, 0, 180, 8), kHalfWidth, kHalfWidth + 2.05f);
  mesh.mirrored([&] { mesh.paint(kPaintedBlue).box({3.3f, 7.5f, kHalfWidth + 2}, {1.2f, 4, 0.1f}); });
  drawTurret(mesh, {-5, 0, -5}, 2.4f, 27);
  show(site, mesh);
}

void buildLookout(SceneObject& site) {
  constexpr float kDeck = 17;
  MeshBuilder mesh;
  drawTrestle(mesh.paint(kTimber), 9, 4.4f, kDeck, 4);
  mesh.box(kUp * kDeck, {7.4f, 0.35f, 7.4f});
  around(mesh, 4, [&](int) {
    mesh.paint(kTimber).box({0, kDeck + 1.1f, 3.6f}, {7.3f, 0.14f, 0.14f});
    // There is no post at -3.6, as the neighbouring side brings it as its own 3.6.
    for (const float x : {-1.2f, 1.2f, 3.6f}) mesh.box({x, kDeck + 0.6f, 3.6f}, {0.14f, 1, 0.14f});
    mesh.mirrored([&] { mesh.paint(kWindow).box({1.1f, kDeck + 2.1f, 2.4f}, {1.8f, 1.2f, 0.1f}); });
  });
  mesh.paint(kPaintedWhite).box(kUp * (kDeck + 1.6f), {4.8f, 3, 4.8f});
  mesh.paint(kPaintedRed).taperedBox(kUp * (kDeck + 3), Vec2(7), {}, 2.4f);
  show(site, mesh);
}

void buildCamp(SceneObject& site) {
  constexpr std::array kCloths{rgb(0xe8762a), kPaintedYellow, kPaintedRed, rgb(0x3f9e6a), kPaintedBlue};
  MeshBuilder mesh;
  for (std::size_t tent = 0; tent < kCloths.size(); ++tent) {
    // The tents stand 48 degrees apart, from -96 to 96. Each is moved 9 backwards along its own
    // facing, so its doorway looks at the fire in the middle.
    const Quat facing = axisAngle(kUp, 48 * (static_cast<float>(tent) - 2));
    const auto placed = mesh.at({facing * kForward * -9.f, facing});
    drawTent(mesh, kCloths[tent]);
  }
  around(mesh, 3, [&](int) { mesh.paint(kTimber).cylinder({-1.4f, 0.25f, 3.4f}, {1.4f, 0.25f, 3.4f}, 0.32f, 7); });
  around(mesh, 9, [&](int) { mesh.paint(kStone).sphere({0, 0.1f, 1.3f}, 0.36f, 5); });
  show(site, mesh);
  around(mesh, 3, [&](int flame) {
    const float height = 1.5f + 0.5f * static_cast<float>(flame);
    mesh.paint(flame == 2 ? rgb(0xffc94a) : rgb(0xff7d24), kGlowing).cone({0, 0, 0.3f}, {0, height, 0.2f}, 0.6f, 0, 5);
  });
  addTurning(site, {}, mesh, kUp, 0.9f);
  addLantern(site, kUp * 2.f, 22);
}

void buildPyramids(SceneObject& site) {
  MeshBuilder mesh;
  drawPyramid(mesh, {0, 0, -10}, 56);
  drawPyramid(mesh, {-26, 0, 26}, 24);
  drawPyramid(mesh, {24, 0, 30}, 17);
  mesh.mirrored([&] {
    mesh.paint(rgb(0xcf9f66)).taperedBox({4, -kFooting, 38}, Vec2(1.9f), Vec2(1.1f), 13);
    // The tip starts where the shaft ends, 13 above its sunken foot, and with the same width of
    // 1.1.
    mesh.paint(kPaintedYellow).taperedBox({4, 13 - kFooting, 38}, Vec2(1.1f), {}, 1.3f);
  });
  show(site, mesh);
}

void buildSnowmen(SceneObject& site) {
  struct Snowman {
    Vec3 place;
    float size;
    Color scarf;
  };
  MeshBuilder mesh;
  for (const auto& [place, size, scarf] : {Snowman{{0, 0, -2}, 3, kPaintedRed},
                                           {{-7, 0, 1}, 1.9f, kPaintedBlue},
                                           {{6.5f, 0, 2}, 1.4f, rgb(0x3f9e6a)},
                                           {{-2.5f, 0, 6}, 0.9f, kPaintedYellow}}) {
    // Turns those at the sides inwards: x = -7 gives 14 degrees, towards +x.
    const auto placed = mesh.at(place, {0, -2 * place.x, 0}, Vec3(size));
    drawSnowman(mesh, scarf);
  }
  show(site, mesh);
}

}  // namespace lumbreck::landmark
