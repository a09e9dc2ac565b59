// The buildings of cities, works and harbours.
#include "content/scenery/props/sketch.h"
#include "content/scenery/site/course.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

// Wall heights and glazing bands are both counted in this, so floors and windows stay in step.
constexpr float kStorey = 3.1f;
constexpr Color kBoldColors[] = {rgb(0xb9432f), rgb(0x2d67a0), rgb(0xe0a030), rgb(0x3b8465),
                                 rgb(0xd9d6cc), rgb(0xd06a2c), rgb(0x37939f)};
// Width, height and length, the length lying along z.
constexpr Vec3 kContainer{2.44f, 2.6f, 12.2f};

// Expects a placement from `onEachWall`: the iron backing lies 0.08 and the glass 0.16 in front of
// the wall. The awnings, which fall from 3.4 to 2.75 high as they reach 1.3 out, are left out from
// afar.
void addShopFront(Sketch& sketch, float width, Color awning) {
  sketch.paint(kIron).panel({0, 1.7f, 0.08f}, {width - 0.8f, 3.2f}, kForward);
  for (const float x : spacedAlong(-width / 2 + 0.6f, width / 2 - 0.6f, 4)) {
    sketch.paint(kWindowGlass.shaded(1.5f), kLitWindow).panel({x, 1.65f, 0.16f}, {2.9f, 2.1f}, kForward);
    if (!sketch.isFar())
      sketch.paint(awning).extrudeX({{0.1f, 3.4f}, {1.3f, 2.75f}, {1.3f, 2.55f}}, x - 1.55f, x + 1.55f, 0);
  }
}

/// One band of glass a storey, lit in parts.
void addGlazing(Sketch& sketch, float width, float fromHeight, int storeys, Color glass, float glassShare) {
  // The steps are the edges of the bays, and each pane fills the space between two neighbours. A
  // step of 99 is longer than any wall glazed here, so beyond near detail a wall is a single bay.
  const std::vector<float> bays = stepsAlong(-width / 2 + 0.5f, width / 2 - 0.5f, sketch.byDetail(6, 99, 99));
  const int stride = sketch.isFar() ? 3 : 1;
  // From afar three storeys share one band and a remainder gets none: with 11 storeys the bands
  // cover storeys 0 to 8 and the top two stay bare.
  for (int storey = 0; storey + stride <= storeys; storey += stride) {
    for (std::size_t bay = 1; bay < bays.size(); ++bay) {
      // The width goes into the hash so that walls of different widths can light up differently.
      // Nothing is drawn from `random`, because the number of panes depends on the detail.
      const float luck = hashUnit(storey, static_cast<int>(bay + width), sketch.variant);
      sketch.paint(glass.shaded(0.88f + 0.24f * luck), luck < 0.4f ? kLitWindow : kGlass);
      sketch.panel({(bays[bay - 1] + bays[bay]) / 2, fromHeight + (storey + 0.5f * stride) * kStorey,
                    sketch.isFar() ? 0.4f : 0.15f},
                   {bays[bay] - bays[bay - 1] - 0.25f, kStorey * glassShare * stride}, kForward);
    }
  }
}

void addRibs(Sketch& sketch, float width, float height, float spacing, Color color) {
  for (const float x : spacedAlong(-width / 2, width / 2, spacing)) {
    // At 0.03 the ribs stand clear of the wall but stay behind the glass of windows.
    sketch.paint(color).panel({x, height / 2, 0.03f}, {spacing * 0.3f, height - 0.3f}, kForward);
  }
}

void addContainer(Sketch& sketch, Vec3 base, Color color) {
  const Vec2 plan(kContainer.x, kContainer.z);
  // The 0.04 taken off the height leaves a seam between containers stacked at the full 2.6.
  sketch.paint(color, kSatin).taperedBox(base, plan, plan, kContainer.y - 0.04f);
  if (!sketch.isNear()) return;
  sketch.onEachWall(base, plan,
                    [&](float width, int) { addRibs(sketch, width, kContainer.y, 0.9f, color.shaded(0.8f)); });
}

void addHull(Sketch& sketch, Color color) {
  // Half the beam, and the height of the deck, from stern to bow.
  static constexpr Vec3 kStations[] = {{6, 6.4f, -48}, {8.5f, 6, -40}, {8.5f, 6, 24}, {6.2f, 6.8f, 38}, {0.2f, 8, 51}};
  std::vector<Points> sections;
  for (const Vec3& station : kStations) {
    // Half a section, from 1 below the waterline up to the edge of the deck. Mirrored, it has
    // eight points.
    const Outline side = {
        {station.x * 0.7f, -1}, {station.x * 0.85f, 1.2f}, {station.x, station.y - 0.7f}, {station.x, station.y}};
    sections.push_back(sectionAt(symmetricOutline(side), {0, 0, station.z}));
  }
  // One colour for each side of the eight-point section: up one flank (red, hull colour, white
  // rim), across the deck, down the other flank and along the bottom. Each point added to `side`
  // needs two more entries here, in the right places.
  const Color bands[] = {rgb(0x8f2f26), color, kOffWhite, rgb(0x6c7a70), kOffWhite, color, rgb(0x8f2f26), color};
  sketch.paint(color).loft(sections, {.paintOf = [&](int, int side) { return Paint{bands[side], kSatin}; }});
}

}  // namespace

void drawTenement(Sketch& sketch) {
  // The random choices are all made whatever the detail, so the building keeps its size and
  // colours at every distance.
  const Vec2 plan(sketch.random.range(13, 19), 12);
  // Integer division mixes up the heights: variant 1 gives 7 / 2 = 3 and so 6 storeys, variant 3
  // gives 10 % 4 = 2 and so 5.
  const int storeys = 3 + (sketch.variant * 7 / 2) % 4;
  const float height = storeys * kStorey + 1.2f;
  const Color wall = sketch.byVariant(sketch.palette.walls);
  const Color roof = sketch.random.pick(sketch.palette.roofs);
  const Color awning = sketch.random.pick(kBoldColors);
  sketch.walls({}, {plan.x, height, plan.y}, wall);
  if (sketch.variant % 3 == 0) {
    sketch.flatRoof(kUp * height, plan, kOffWhite.shaded(0.9f));
    sketch.paint(wall.shaded(0.9f)).taperedBox({2, height, -1}, {4, 3.5f}, {4, 3.5f}, 2.8f);
  } else {
    if (!sketch.isFar()) sketch.paint(kOffWhite).box(kUp * height, {plan.x + 0.7f, 0.4f, plan.y + 0.7f});
    // A steep lower slope, then a shallow one up to a ridge `plan.x` - 11 long. The width must
    // therefore stay above 11; the narrowest plan, 13, leaves a ridge of 2.
    sketch.paint(roof)
        .taperedBox(kUp * height, plan + 0.2f, plan - 3.4f, 3)
        .taperedBox(kUp * (height + 3), plan - 3.4f, {plan.x - 11, 0}, 1.1f);
    sketch.mirrored([&] { sketch.chimney({plan.x / 2 - 2, height + 1, 0}, 3.8f, wall.shaded(0.8f)); });
  }
  if (sketch.isNear()) sketch.paint(kOffWhite.shaded(0.9f)).box(kUp * 3.75f, {plan.x + 0.3f, 0.25f, plan.y + 0.3f});
  sketch.onEachWall({}, plan, [&](float width, int side) {
    if (side == 0 && !sketch.isFar()) addShopFront(sketch, width, awning);
    const float spacing = side % 2 == 0 ? 3.1f : 4.2f;
    // From afar, a column of windows is one strip.
    if (sketch.isFar()) return sketch.windowRow(width, height / 2 + 0.4f, spacing * 1.5f, {1.1f, height - 3.4f});
    // The shop front takes up the ground floor of side 0, so its windows begin one storey up.
    for (int storey = side == 0 ? 1 : 0; storey < storeys; ++storey) {
      sketch.windowRow(width, 2.3f + storey * kStorey, spacing, {1.2f, 1.7f}, side == 2 ? kClear : kOffWhite);
    }
  });
}

void drawFlats(Sketch& sketch) {
  const Vec2 plan(sketch.random.range(22, 30), 12);
  const int storeys = 5 + sketch.variant;
  const float height = storeys * kStorey + 0.8f;
  // This indexes the colours directly, without the wrapping of `byVariant`, so the variant must
  // stay below seven.
  const Color accent = lerp(kBoldColors[sketch.variant], kOffWhite, 0.2f);
  sketch.walls({}, {plan.x, height, plan.y}, kOffWhite.shaded(0.96f));
  // A coloured core through the whole block, standing 0.5 out at front and back and 2.4 above the
  // other walls.
  sketch.walls({}, {4, height + 2.4f, plan.y + 1}, accent);
  sketch.flatRoof(kUp * height, plan, kConcrete);
  sketch.onEachWall({}, plan, [&](float width, int side) {
    addGlazing(sketch, side % 2 == 0 ? width : width / 2, 0.3f, storeys, kWindowGlass.shaded(1.25f), 0.5f);
    if (side % 2 == 1 || sketch.isFar()) return;
    for (int storey = 1; storey < storeys; ++storey) {
      sketch.paint(storey % 2 == 0 ? accent : kOffWhite).mirrored([&] {
        // Each balcony starts 3.5 from the middle, clear of the core, and stops 1.5 short of the
        // corner: on a wall 26 wide it runs from 3.5 to 11.5.
        sketch.box({width / 4 + 1, storey * kStorey + 0.65f, 0.55f}, {width / 2 - 5, 1, 1.1f});
      });
    }
  });
}

void drawTower(Sketch& sketch) {
  static constexpr Color kGlazing[] = {rgb(0x4f86ad), rgb(0x3e6579), rgb(0x5c9c9f), rgb(0x42597c)};
  static constexpr Color kFrames[] = {rgb(0xe2e0d8), rgb(0x56606c), rgb(0xcdbb9c), rgb(0xa7b2ba), rgb(0xa8705a)};
  Vec2 plan(sketch.random.range(20, 27), sketch.random.range(18, 24));
  int storeys = 9 + 2 * sketch.variant;
  const Color frame = sketch.byVariant(kFrames);
  float base = 0;
  // The variant gives one to three tiers. Variant 2 has 13 storeys at the bottom, 41.3 high, then
  // two tiers of 4 storeys at 13.4 each, 68.1 in all.
  for (int tier = 0; tier <= sketch.variant % 3; ++tier) {
    const float height = storeys * kStorey + 1;
    sketch.walls(kUp * base, {plan.x, height, plan.y}, frame);
    // The placement stays on the ground and the tier's height goes in through `fromHeight`.
    // Putting `base` in both would lift the glass twice.
    sketch.onEachWall({}, plan, [&](float width, int) {
      addGlazing(sketch, width, base + 0.4f, storeys, sketch.byVariant(kGlazing),
                 sketch.variant % 2 == 0 ? 0.55f : 0.82f);
    });
    base += height;
    sketch.flatRoof(kUp * base, plan, frame);
    plan *= 0.72f;
    storeys = 4;
  }
  // `plan` has shrunk once more after the top tier, so this box is 0.72 * 0.6, or about 0.43, of
  // that tier's width.
  sketch.paint(frame.shaded(0.8f)).taperedBox(kUp * base, plan * 0.6f, plan * 0.6f, 3.5f);
  if (sketch.variant >= 4) sketch.paint(kGalvanised).cone(kUp * base, kUp * (base + 16), 0.5f, 0.1f, 4);
}

void drawWarehouse(Sketch& sketch) {
  const Vec2 plan(sketch.random.range(28, 42), sketch.random.range(16, 21));
  const float height = sketch.random.range(6.5f, 9);
  const Color wall = sketch.byVariant(sketch.palette.walls);
  sketch.walls({}, {plan.x, height, plan.y}, wall);
  sketch.gableRoof(kUp * height, plan, 2.8f, sketch.byVariant(sketch.palette.roofs), wall);
  sketch.onEachWall({}, plan, [&](float width, int side) {
    if (sketch.isNear()) addRibs(sketch, width, height, 1.3f, wall.shaded(0.8f));
    // The glass reaches down to 1.75 below the wall top. Even on the lowest wall, 6.5, that is
    // 4.75, just above the doors at 4.3.
    sketch.windowRow(width, height - 1.3f, sketch.isFar() ? 12 : 5, {3.4f, 0.9f}, kClear);
    for (const float x : spacedAlong(-width / 2, width / 2, side % 2 == 0 ? 11 : 30)) {
      sketch.door(x, {4.2f, 4.3f}, sketch.byVariant(kBoldColors).shaded(0.9f));
    }
  });
}

void drawFactory(Sketch& sketch) {
  const Vec2 plan(36, 22);
  const Color brick = rgb(0xa35a44).shaded(1 + 0.12f * sketch.variant);
  sketch.walls({}, {plan.x, 9, plan.y}, brick);
  // Saw-tooth roof. The length of 36 is five times 7.2 and each tooth reaches 3.6 either side of
  // its x, so the teeth meet edge to edge; these numbers have to change together. The glass goes
  // on the upright face, toward +x.
  for (const float x : spacedAlong(-plan.x / 2, plan.x / 2, 7.2f)) {
    sketch.paint(brick).extrudeZ({{x - 3.6f, 9}, {x + 3.6f, 12}, {x + 3.6f, 9}}, -plan.y / 2, plan.y / 2, 0);
    sketch.paint(sketch.palette.roofs[1]).beam({x - 3.6f, 9.1f, 0}, {x + 3.8f, 12.2f, 0}, {plan.y + 0.5f, 0.2f});
    sketch.paint(kWindowGlass, kLitWindow).panel({x + 3.7f, 10.7f, 0}, {plan.y - 2, 1.7f}, kRight);
  }
  sketch.onEachWall({}, plan, [&](float width, int) {
    sketch.windowRow(width, 4.8f, 3.7f, {2, 4.4f}, kOffWhite.shaded(0.8f));
  });
  const int sides = sketch.byDetail(12, 8, 5);
  // The move to the corner is not undone, so the bands that follow stand on top of this chimney.
  // Anything placed by the building's own origin must be drawn before it.
  sketch.translate({-plan.x / 2 + 4, 0, -plan.y / 2 + 4}).paint(brick).lathe({{2, 0}, {1.3f, 30}}, sides);
  for (int band = 0; band < 3; ++band) {
    sketch.paint(band % 2 == 0 ? kOffWhite : kWarningRed)
        .cylinder(kUp * (30.f + 2 * band), kUp * (32.f + 2 * band), 1.35f, sides);
  }
}

void drawTank(Sketch& sketch) {
  // Later variants are slimmer and taller: 8 by 9, 6 by 13, then 4 by 17. A variant of 4 would
  // bring the radius down to zero.
  const float radius = 8.f - 2 * sketch.variant;
  const float height = 9.f + 4 * sketch.variant;
  const int sides = sketch.byDetail(22, 12, 8);
  sketch.paint(rgb(0xe3e3dc), kSatin)
      .lathe({{radius, -2}, {radius, height}, {0, height + 1.3f}}, sides)
      .shadeGround(height, 0.25f);
  sketch.paint(sketch.byVariant(kBoldColors)).rod(kUp * (height - 2.4f), kUp * (height - 1.3f), radius + 0.1f, sides);
  if (!sketch.isNear()) return;
  Points stairs;
  // The stairs wind through 110 degrees from foot to top: half way up a tank 9 high they have
  // turned 55 degrees and climbed 4.5.
  for (const float t : stepsAlong(0, 1, 0.12f))
    stairs.push_back(axisAngle(kUp, 110 * t) * kForward * (radius + 0.4f) + kUp * (height * t));
  sketch.paint(kIron).sweep(rectOutline({0.8f, 0.2f}), stairs);
}

void drawContainers(Sketch& sketch) {
  for (int row = 0; row < 3; ++row) {
    // Heights and colours are drawn in the same order at every detail, so a stack does not change
    // as the camera comes closer.
    const int stacked = sketch.random.rangeInt(1, 3 + sketch.variant % 3);
    for (int level = 0; level < stacked; ++level) {
      addContainer(sketch, {(row - 1) * 2.7f, level * kContainer.y, 0}, sketch.random.pick(kBoldColors));
    }
  }
}

/// Its boom reaches out along +z.
void drawQuayCrane(Sketch& sketch) {
  const Color steel = sketch.variant == 0 ? rgb(0xcf4a30) : rgb(0x2f77b0);
  sketch.paint(steel, kSatin).mirrored([&] {
    for (const float z : {-6.f, 6.f}) sketch.box({6, 13, z}, {1.1f, 28, 1.1f});
    sketch.box({6, 1.6f, 0}, {1.3f, 1.3f, 15}).box({6, 13, 0}, {0.9f, 1, 12}).beam({6, 13, -6}, {6, 26, 6}, Vec2(0.6f));
    // The girders run from z = -18 to 42, and the stays have to end within that length.
    sketch.box({2, 27.5f, 12}, {0.9f, 1.7f, 60}).beam({6, 27, 6}, {0.5f, 41, 4}, Vec2(0.7f));
    for (const float z : {-16.f, 22.f, 39.f}) sketch.rod({0.5f, 41, 4}, {2, 28, z}, 0.16f, 3);
    // The ropes stop at 18 to meet the yellow beam, whose top is at 18.1, so the two must move
    // together.
    sketch.paint(kIron).rod({1.5f, 27, 22}, {1.5f, 18, 22}, 0.08f, 3);
  });
  for (const float z : {-6.f, 6.f}) sketch.box({0, 26.4f, z}, {13, 1.3f, 1.1f});
  sketch.paint(kOffWhite).box({0, 30.3f, -10}, {6, 3.8f, 9}).box({0, 25.4f, 16}, {2.6f, 2.5f, 3});
  sketch.paint(kWarningYellow).box({0, 17.8f, 22}, {11, 0.6f, 2.2f});
}

/// Its origin is on the waterline.
void drawShip(Sketch& sketch) {
  static constexpr Color kHulls[] = {rgb(0x24405f), rgb(0x2c5c4c), rgb(0x30343a)};
  addHull(sketch, sketch.byVariant(kHulls));
  // The deck is 6 high amidships. As the base is not at 0, `walls` adds no foundation under it.
  const Vec3 house(0, 6, -37);
  sketch.walls(house, {13, 11, 9}, kOffWhite);
  sketch.walls(house + kUp * 11.f, {18, 2.8f, 6}, kOffWhite);
  sketch.onEachWall(house + kUp * 11.f, {18, 6}, [&](float width, int) {
    sketch.window({0, 1.6f}, {width - 1, 1}, kClear);
  });
  sketch.onEachWall(house, {13, 9}, [&](float width, int) {
    for (const float y : {3.f, 6.f, 9.f}) sketch.windowRow(width, y, 2.6f, {0.8f, 0.8f}, kClear);
  });
  sketch.paint(sketch.byVariant(kBoldColors)).taperedBox({0, 6, -44}, {4, 4.5f}, {3, 3.5f}, 17);
  sketch.paint(kOffWhite).rod({0, 7, 43}, {0, 16, 43}, 0.25f, 4).rod({0, 19, -37}, {0, 26, -37}, 0.25f, 4);
  const Vec2 stack(2.9f, kContainer.z);
  for (const float z : spacedAlong(-29, 25, 13.6f)) {
    for (const float x : spacedAlong(-7.5f, 7.5f, 3)) {
      // Counts down from a random top level to 0, so each place holds at least one container.
      for (int level = sketch.random.rangeInt(0, 3); level >= 0; --level) {
        sketch.paint(sketch.random.pick(kBoldColors))
            .taperedBox({x, 6 + level * kContainer.y, z}, stack, stack, kContainer.y);
      }
    }
  }
}

void drawLighthouse(Sketch& sketch) {
  const int sides = sketch.isNear() ? 14 : 8;
  sketch.paint(sketch.palette.rock).cone({0, -8, 0}, kUp, 9, 5, 7);
  for (int band = 0; band < 5; ++band) {
    sketch.paint(band % 2 == 0 ? kOffWhite : kWarningRed);
    // A band ends at the radius with which the next begins: 3.2 to 2.95, then 2.95 to 2.7, and so
    // on.
    sketch.cone(kUp * (4.f * band), kUp * (4.f * band + 4), 3.2f - 0.25f * band, 2.95f - 0.25f * band, sides);
  }
  sketch.paint(kIron).cylinder(kUp * 20.f, kUp * 20.5f, 2.9f, sides);
  sketch.paint(rgb(0xffeab0), kGlowing).rod(kUp * 20.5f, kUp * 22.8f, 1.4f, sides);
  sketch.paint(kWarningRed).cone(kUp * 22.8f, kUp * 24.6f, 2, 0, sides);
}

}  // namespace lumbreck
