// Fences, street furniture and the other small things that make a place look lived in.
#include "content/scenery/props/props.h"
#include "content/scenery/props/sketch.h"
#include "content/scenery/site/course.h"

namespace lumbreck {
namespace {

// Fences and walls are centred on the origin and reach this far along z to either side, so pieces
// laid end to end meet.
constexpr float kHalfRun = kRunLength / 2;

/// A flat board in the plane x = 0, seen from both sides.
void addBoard(MeshBuilder& mesh, Vec3 center, Vec2 size) {
  mesh.panel(center, size, kRight).panel(center, size, -kRight);
}

}  // namespace

void drawFence(Sketch& sketch) {
  const Color wood = rgb(0x9a8062);
  for (const float z : spacedAlong(-kHalfRun, kHalfRun, 2.7f)) {
    sketch.paint(wood.shaded(0.85f));
    // Both forms of post reach y = 1.25, so their height doesn't change with the detail: the box
    // rises 1.75 from -0.5, and the panels are 1.7 tall about 0.4.
    if (sketch.isNear()) {
      sketch.taperedBox({0, -0.5f, z}, Vec2(0.15f), Vec2(0.13f), 1.75f);
    } else {
      sketch.panel({0, 0.4f, z}, {0.16f, 1.7f}, kForward).panel({0, 0.4f, z}, {0.16f, 1.7f}, -kForward);
    }
  }
  for (const float y : {0.5f, 1.f}) addBoard(sketch.paint(wood), {0, y, 0}, {kRunLength, 0.13f});
}

void drawPicketFence(Sketch& sketch) {
  sketch.paint(sketch.variant == 0 ? kOffWhite : sketch.palette.railway);
  // Away from the camera the pickets are left out, and the rails widen from 0.09 to 0.28 to keep
  // some of the fence's mass.
  for (const float y : {0.3f, 0.85f}) addBoard(sketch, {0, y, 0}, {kRunLength, sketch.isNear() ? 0.09f : 0.28f});
  if (!sketch.isNear()) return;
  for (const float z : spacedAlong(-kHalfRun, kHalfRun, 0.36f)) addBoard(sketch, {0, 0.4f, z}, {0.14f, 1.4f});
}

void drawWall(Sketch& sketch) {
  const Color stone = sketch.palette.masonry;
  sketch.paint(stone).taperedBox({0, -0.8f, 0}, {0.4f, kRunLength}, {0.4f, kRunLength}, 2.2f).shadeGround(1.4f, 0.25f);
  if (!sketch.isNear()) return;
  // One pier, at the +z end alone, so that runs laid end to end get one at each joint instead of
  // two. It tops out at 1.8, above the coping at 1.51.
  sketch.paint(stone.shaded(0.88f)).taperedBox({0, -0.8f, kHalfRun}, Vec2(0.7f), Vec2(0.7f), 2.6f);
  sketch.paint(kPaving).box({0, 1.45f, 0}, {0.55f, 0.12f, kRunLength});
}

void drawHayBale(Sketch& sketch) {
  const int sides = sketch.isNear() ? 12 : 6;
  sketch.paint(rgb(0xdcb958)).cylinder({-0.65f, 0.72f, 0}, {0.65f, 0.72f, 0}, 0.85f, sides);
  if (sketch.isNear()) sketch.mirrored([&] { sketch.paint(rgb(0xc29c42)).disc({0.66f, 0.72f, 0}, 0.5f, kRight, 8); });
  sketch.shadeGround(1.2f);
}

void drawSheep(Sketch& sketch) {
  const Color dark = rgb(0x3a332e);
  sketch.paint(rgb(0xeee8d8)).ellipsoid({0, 0.68f, 0}, {0.4f, 0.38f, 0.62f}, sketch.isNear() ? 8 : 5);
  sketch.paint(dark).ellipsoid({0, sketch.variant == 0 ? 0.3f : 0.92f, 0.68f}, {0.13f, 0.16f, 0.2f},
                               sketch.isNear() ? 5 : 3);
  if (!sketch.isNear()) return;
  sketch.mirrored([&] {
    for (const float z : {-0.33f, 0.33f}) sketch.rod({0.18f, -0.15f, z}, {0.18f, 0.5f, z}, 0.06f, 3);
  });
}

/// Its origin is on the waterline.
void drawBoat(Sketch& sketch) {
  static constexpr Color kTrims[] = {rgb(0xc0432f), rgb(0x2d67a0), rgb(0xe0a030)};
  const Outline deck = symmetricOutline({{0, 3.8f}, {0.95f, 1.8f}, {1.2f, -0.6f}, {0.95f, -3}});
  const Color trim = sketch.byVariant(kTrims);
  // Three layers leave two strakes between them: strake 0, from 0.2 below the waterline to 0.5
  // above it, is off-white, and strake 1, up to the deck at 0.75, takes the trim.
  sketch.paint(rgb(0xc9a674))
      .loft(
          {layerAt(deck, kUp * -0.2f, Vec2(0.75f)), layerAt(deck, kUp * 0.5f, Vec2(0.96f)), layerAt(deck, kUp * 0.75f)},
          {.paintOf = [&](int strake, int) {
            return Paint{strake == 0 ? kOffWhite : trim, kSatin};
          }});
  sketch.paint(kOffWhite).taperedBox({0, 0.75f, -0.2f}, {1.4f, 2.2f}, {1.2f, 1.7f}, sketch.variant == 2 ? 1.4f : 0.45f);
  // Variant 2 has the tall cabin and ends here; the others get the mast and sails below. The glass
  // is a single box slightly larger than the tapering cabin at that height, 1.32 against about
  // 1.26 wide, so it shows as a band all round.
  if (sketch.variant == 2) {
    sketch.paint(kWindowGlass, kLitWindow).box({0, 1.7f, -0.2f}, {1.32f, 0.45f, 1.95f});
    return;
  }
  sketch.paint(kGalvanised).rod({0, 0.7f, 0.8f}, {0, 8.6f, 0.8f}, 0.06f, 3);
  sketch.paint(kOffWhite, {.glow = 40}).extrudeX({{0.7f, 1.6f}, {0.7f, 8.4f}, {-2.8f, 1.6f}}, -0.02f, 0.02f, 0);
  sketch.paint(trim, {.glow = 40}).extrudeX({{1, 1.2f}, {3.6f, 1}, {1, 7.4f}}, -0.02f, 0.02f, 0);
}

void drawPylon(Sketch& sketch) {
  constexpr float kHeight = 28;
  const float thickness = sketch.isNear() ? 0.11f : 0.24f;
  // The square root pulls the legs in quickly near the ground and slowly higher up: at y = 7, a
  // quarter of the height, the half-width is already midway at 1.475. Clamping y at 0 keeps the
  // root defined for the feet, which start at -2.
  const auto leg = [](float y) {
    return Vec3(1, 0, 1) * lerp(2.8f, 0.15f, std::sqrt(std::max(y, 0.f) / kHeight)) + kUp * y;
  };
  const std::vector<float> levels = stepsAlong(-2, kHeight, sketch.isNear() ? 4.3f : 15);
  sketch.paint(kGalvanised);
  for (int side = 0; side < 4; ++side) {
    // The turn lasts as long as `turned` is in scope, so each side starts again from the unturned
    // sketch.
    const auto turned = sketch.at({}, {0, 90.f * side, 0});
    for (std::size_t i = 1; i < levels.size(); ++i) {
      sketch.rod(leg(levels[i - 1]), leg(levels[i]), thickness, 3);
      // Negating x leads to the neighbouring corner, so this brace crosses one face, and the four
      // turns brace the rest.
      if (sketch.isNear()) sketch.rod(leg(levels[i - 1]), leg(levels[i]) * Vec3(-1, 1, 1), 0.06f, 3);
    }
  }
  for (const Vec3& tip : kPylonArms) {
    sketch.extrudeZ({{-tip.x, tip.y}, {0, tip.y + 1}, {tip.x, tip.y}}, -0.15f, 0.15f, 0);
  }
}

void drawLogPile(Sketch& sketch) {
  for (int layer = 0; layer < 3; ++layer) {
    for (int log = 0; log < 4 - layer; ++log) {
      // Layers hold 4, 3 and 2 logs, each layer centred on x = 0, so a log lies over the gap
      // between two below: -1.08, -0.36, 0.36 and 1.08 at the bottom, then -0.72, 0 and 0.72.
      const Vec3 center((log - (3 - layer) / 2.f) * 0.72f, 0.25f + 0.6f * layer, sketch.random.range(-0.3f, 0.3f));
      const Outline ring = ellipseOutline(Vec2(0.37f), sketch.isNear() ? 7 : 4);
      // The sides get their timber colour through paintOf; the paler paint set here is left for
      // the sawn ends.
      sketch.paint(rgb(0xdcb87c))
          .loft({sectionAt(ring, center - kForward * 2.6f), sectionAt(ring, center + kForward * 2.6f)},
                {.creaseDegrees = 100, .paintOf = [](int, int) { return Paint{kTimber}; }});
    }
  }
}

void drawCrates(Sketch& sketch) {
  static constexpr Vec3 kPlaces[] = {{-0.75f, 0, 0}, {0.7f, 0, 0.2f}, {0, 0, 1.5f}, {-0.1f, 1.2f, 0.1f}};
  for (const Vec3& place : kPlaces) {
    const auto placed = sketch.at(place, {0, sketch.random.range(-12, 12), 0});
    if (sketch.variant == 2) {
      sketch.paint(sketch.random.chance(0.5f) ? rgb(0x2d67a0) : rgb(0xb9432f), kSatin);
      if (place.y == 0) sketch.cylinder({0, -0.2f, 0}, kUp * 1.1f, 0.45f, sketch.isNear() ? 10 : 5);
      continue;
    }
    sketch.paint(rgb(0xb8935e).shaded(sketch.random.range(0.85f, 1.1f))).box(kUp * 0.55f, Vec3(1.3f));
    if (sketch.isNear()) sketch.paint(kTimber).box(kUp * 0.6f, {1.36f, 0.14f, 1.36f});
  }
}

void drawParkedCar(Sketch& sketch) {
  static constexpr Color kPaints[] = {rgb(0xb9352c), rgb(0xe9e7e0), rgb(0x2f5c96),
                                      rgb(0x40464e), rgb(0xdfae3a), rgb(0x5f9a90)};
  const Paint body{sketch.byVariant(kPaints), kGlossy};
  sketch.paint(body).bevelBox({0, 0.58f, 0}, {1.75f, 0.62f, 4.1f}, sketch.isNear() ? 0.16f : 0.1f);
  // The glass starts 0.01 under the body's top at 0.89 and ends 0.01 inside the roof panel, so no
  // gap shows at either edge.
  sketch.paint(kWindowGlass, kGlass).taperedBox({0, 0.88f, -0.3f}, {1.6f, 2.6f}, {1.35f, 1.6f}, 0.52f);
  sketch.paint(body).taperedBox({0, 1.39f, -0.3f}, {1.4f, 1.68f}, {1.25f, 1.45f}, 0.07f);
  // One cylinder per axle passes right through the body and shows 0.025 on either side, which
  // makes two wheels of it.
  for (const float z : {-1.3f, 1.3f})
    sketch.paint(rgb(0x202124)).cylinder({-0.9f, 0.31f, z}, {0.9f, 0.31f, z}, 0.34f, sketch.isNear() ? 10 : 4);
  if (!sketch.isNear()) return;
  sketch.mirrored([&] {
    sketch.paint(kOffWhite, kGlossy).panel({0.52f, 0.64f, 2.06f}, {0.32f, 0.14f}, kForward);
    sketch.paint(kWarningRed, kGlossy).panel({0.52f, 0.66f, -2.06f}, {0.32f, 0.12f}, -kForward);
    for (const float z : {-1.3f, 1.3f}) sketch.paint(kGalvanised, kMetal).disc({0.91f, 0.31f, z}, 0.18f, kRight, 6);
  });
}

/// A lantern for platforms, or a tall lamp whose arm reaches along +z.
void drawStreetLamp(Sketch& sketch) {
  const int sides = sketch.isNear() ? 6 : 3;
  const Paint light{rgb(0xf7efd2), kNightLamp};
  if (sketch.variant == 0) {
    sketch.paint(sketch.palette.railway, kSatin).rod({0, -0.5f, 0}, kUp * 3.5f, 0.06f, sides);
    if (sketch.isNear()) sketch.cone({}, kUp * 0.9f, 0.14f, 0.08f, sides);
    // The cap is drawn before the light's paint is set, so it keeps the colour of the post.
    sketch.taperedBox(kUp * 3.95f, Vec2(0.58f), Vec2(0.05f), 0.25f);
    sketch.paint(light).taperedBox(kUp * 3.5f, Vec2(0.22f), Vec2(0.44f), 0.45f);
    return;
  }
  sketch.paint(kGalvanised).rod({0, -0.8f, 0}, kUp * 7.f, 0.09f, sides).rod(kUp * 6.95f, {0, 7.4f, 1.5f}, 0.06f, sides);
  sketch.paint(light).box({0, 7.38f, 1.8f}, {0.34f, 0.16f, 0.85f});
}

void drawBench(Sketch& sketch) {
  sketch.paint(rgb(0xa87a48), kSatin).box({0, 0.45f, 0.03f}, {1.8f, 0.06f, 0.46f});
  for (const float y : {0.65f, 0.84f}) sketch.box({0, y, -0.23f}, {1.8f, 0.13f, 0.04f});
  sketch.paint(kIron).mirrored([&] {
    sketch.box({0.75f, 0.42f, -0.27f}, {0.06f, 0.96f, 0.06f}).box({0.75f, 0.2f, 0.2f}, {0.06f, 0.46f, 0.06f});
  });
}

void drawCabinet(Sketch& sketch) {
  const Vec3 size(0.9f + 0.7f * sketch.variant, 1.4f, 0.55f);
  sketch.paint(kConcrete).box({}, {size.x + 0.3f, 0.5f, size.z + 0.3f});
  sketch.paint(rgb(0xaab2b0), kSatin).box(kUp * 0.9f, size).box(kUp * 1.63f, {size.x + 0.1f, 0.06f, size.z + 0.1f});
  sketch.paint(kWarningYellow).panel({0, 1.2f, 0.29f}, Vec2(0.2f), kForward).shadeGround(1);
}

void drawWindTurbine(Sketch& sketch) {
  constexpr float kHub = 52;
  sketch.paint(rgb(0xf2f3f2), kSatin)
      .cone({0, -5, 0}, kUp * kHub, 1.9f, 1, 7)
      .ellipsoid({0, kHub, 0}, {1.6f, 1.6f, 4.2f}, 6);
  for (int blade = 0; blade < 3; ++blade) {
    // The blades are 27 long on a hub at 52, so they clear the ground by 25. The variant turns the
    // whole rotor, so different variants don't stand in step: variant 1 has its blades at 37, 157
    // and 277 degrees.
    const auto turned = sketch.at({0, kHub, 3.2f}, {0, 0, 120.f * blade + 37.f * sketch.variant});
    sketch.extrudeZ({{-0.5f, 0}, {-0.4f, 27}, {0.1f, 27}, {1.6f, 5}, {0.5f, 0}}, -0.2f, 0.2f);
  }
}

}  // namespace lumbreck
