// The buildings of villages, farms and the railway.
#include "content/scenery/props/sketch.h"
#include "content/scenery/site/course.h"

namespace lumbreck {
namespace {

constexpr float kStorey = 2.8f;
constexpr Color kBrick = rgb(0xa55c44);
constexpr Color kDoorColors[] = {rgb(0x2f5f4c), rgb(0x9b3329), rgb(0x35567f), rgb(0x5c4030), rgb(0x3f7d86)};

/// Rows of windows on every wall, with a door in the middle of the front.
void addOpenings(Sketch& sketch, Vec2 plan, int storeys, Color shutters, Color frame = kOffWhite) {
  constexpr Vec2 kWindow{1, 1.25f};
  sketch.onEachWall({}, plan, [&](float width, int side) {
    // From afar the end walls stay bare, and at the least detail one wide panel stands for all the
    // openings of the front or back.
    if (sketch.isFar() && side % 2 == 1) return;
    if (sketch.isDistant()) return sketch.window({0, 2}, {2.4f, 1.2f});
    for (int storey = 0; storey < storeys; ++storey) {
      const float height = 1.75f + storey * kStorey;
      if (side == 0 && storey == 0) {
        // The two windows stand at 0.3 of the width from the centre, leaving the middle to the
        // door: 3 to each side on a wall 10 wide.
        sketch.window({-width * 0.3f, height}, kWindow, frame, shutters);
        sketch.window({width * 0.3f, height}, kWindow, frame, shutters);
        sketch.door(0, {1, 2.2f}, sketch.byVariant(kDoorColors), 0.15f);
      } else {
        sketch.windowRow(width, height, sketch.isFar() ? 5.f : 3.6f, kWindow, frame, shutters);
      }
    }
  });
}

void addDormer(Sketch& sketch, Vec3 base, Color wall, Color roof) {
  const auto placed = sketch.at(base);
  sketch.paint(wall).taperedBox({}, {1.6f, 2.4f}, {1.6f, 2.4f}, 1.4f);
  sketch.paint(roof).extrudeZ({{-1.05f, 1.35f}, {0, 2.05f}, {1.05f, 1.35f}}, -1.6f, 1.4f, 0);
  // Brings z = 0 to the dormer's front face, half its depth of 2.4 away, where `window` needs it.
  // The move ends with `placed`.
  sketch.translate({0, 0, 1.2f});
  sketch.window({0, 0.8f}, {0.8f, 0.75f});
}

void addClock(Sketch& sketch, Vec2 center, float radius) {
  // Rim, face and hands lie at 0.08, 0.13 and 0.17, so that no two layers share a plane. The long
  // hand points up, the short one toward +x.
  sketch.paint(kIron).disc({center, 0.08f}, radius * 1.15f, kForward);
  sketch.paint(kOffWhite, kNightLamp).disc({center, 0.13f}, radius, kForward);
  sketch.paint(kIron).panel({center + Vec2(0, radius * 0.35f), 0.17f}, {radius * 0.12f, radius * 0.8f}, kForward);
  sketch.panel({center + Vec2(radius * 0.25f, 0), 0.17f}, {radius * 0.55f, radius * 0.14f}, kForward);
}

void addDome(Sketch& sketch, Vec3 base, float radius, Color color, Finish finish = kSatin) {
  const auto placed = sketch.at(base);
  // A quarter circle turned about the upright axis, so `base` is the middle of the rim and the
  // dome is `radius` high.
  sketch.paint(color, finish)
      .lathe(arcOutline({}, Vec2(radius), 0, 90, sketch.byDetail(4, 3, 2)), sketch.byDetail(14, 9, 6));
}

// `center` is the middle of a floor 1.3 deep, so it belongs 0.65 out from the wall.
void addBalcony(Sketch& sketch, Vec3 center, float width, Color color) {
  sketch.paint(color).box(center, {width, 0.15f, 1.3f}).box(center + Vec3(0, 0.95f, 0.6f), {width, 0.1f, 0.1f});
  if (!sketch.isNear()) return;
  for (const float x : stepsAlong(-width / 2 + 0.1f, width / 2 - 0.1f, 0.45f)) {
    sketch.paint(color.shaded(1.25f)).panel(center + Vec3(x, 0.5f, 0.62f), {0.22f, 0.9f}, kForward);
  }
}

}  // namespace

void drawHouse(Sketch& sketch) {
  // Separate remainders of the variant set the form: 4 has two storeys, gables and shutters, 5 a
  // hipped roof and no shutters, and 6 a single storey with dormers.
  const int storeys = sketch.variant % 3 == 0 ? 1 : 2;
  const Vec2 plan(sketch.random.range(8.5f, 11), sketch.random.range(6.4f, 7.6f));
  const float height = storeys * kStorey + 0.4f;
  const Color wall = sketch.byVariant(sketch.palette.walls);
  const Color roof = sketch.random.pick(sketch.palette.roofs);
  const float rise = storeys == 1 ? 3.3f : 2.6f;
  sketch.walls({}, {plan.x, height, plan.y}, wall);
  if (sketch.variant % 4 == 1) {
    sketch.hippedRoof(kUp * height, plan, rise, roof);
  } else {
    sketch.gableRoof(kUp * height, plan, rise, roof, wall);
  }
  // It starts at the top of the walls, inside the roof, so its height has to include the rise to
  // end 0.8 above the ridge.
  sketch.chimney({plan.x * 0.25f, height, -0.6f}, rise + 0.8f, kBrick);
  addOpenings(sketch, plan, storeys, sketch.variant % 2 == 0 ? sketch.byVariant(kDoorColors) : kClear);
  if (sketch.isFar()) return;
  // The dormers' fronts come out 0.4 behind the face of the wall.
  if (storeys == 1)
    sketch.mirrored([&] { addDormer(sketch, {plan.x * 0.22f, height + 0.5f, plan.y / 2 - 1.6f}, wall, roof); });
  if (sketch.isNear())
    sketch.paint(roof).extrudeZ({{-1.1f, 2.55f}, {0, 3.1f}, {1.1f, 2.55f}}, plan.y / 2, plan.y / 2 + 1, 0);
  if (sketch.variant >= 7) {
    // Half the house's width plus half the garage's 3.6, so that their walls meet.
    const Vec3 garage(plan.x / 2 + 1.8f, 0, -0.4f);
    sketch.walls(garage, {3.6f, 2.6f, 5.6f}, wall);
    sketch.hippedRoof(garage + kUp * 2.6f, {3.6f, 5.6f}, 1.1f, roof, 0.25f);
    // Half the garage's depth of 5.6 forward, which puts z = 0 on its front wall for `door`.
    const auto front = sketch.at(garage + kForward * 2.8f);
    sketch.door(0, {2.6f, 2}, kOffWhite.shaded(0.85f));
  }
}

void drawChalet(Sketch& sketch) {
  const Vec2 plan(sketch.random.range(7.5f, 9), sketch.random.range(8.5f, 10.5f));
  const int storeys = sketch.variant % 3 == 2 ? 1 : 2;
  const float height = storeys * kStorey + 0.3f;
  const Color wall = sketch.byVariant(sketch.palette.walls);
  sketch.walls({}, {plan.x, height, plan.y}, storeys == 1 ? wall : kOffWhite);
  // The walls below run up inside this storey. Without the extra 0.03 their faces would coincide
  // and flicker.
  if (storeys == 2) sketch.walls(kUp * kStorey, {plan.x + 0.03f, height - kStorey, plan.y + 0.03f}, wall);
  {
    // `gableRoof` lays its ridge along x, so a quarter turn brings a gable to the front, and width
    // and depth are swapped to match. The block ends the turn before the chimney and openings are
    // placed.
    const auto gableToFront = sketch.at({}, {0, 90, 0});
    sketch.gableRoof(kUp * height, {plan.y, plan.x}, 3.1f, sketch.byVariant(sketch.palette.roofs), wall.shaded(0.9f),
                     1);
  }
  sketch.chimney({1.6f, height, -1.5f}, 3.6f, sketch.palette.masonry);
  addOpenings(sketch, plan, storeys, sketch.byVariant(kDoorColors));
  if (storeys == 2 && !sketch.isFar()) addBalcony(sketch, {0, kStorey + 0.1f, plan.y / 2 + 0.65f}, plan.x, kTimber);
}

void drawAdobe(Sketch& sketch) {
  const Vec2 plan(sketch.random.range(8, 11), sketch.random.range(6.5f, 8.5f));
  const Color wall = sketch.byVariant(sketch.palette.walls);
  constexpr float kHeight = 3.5f;
  sketch.walls({}, {plan.x, kHeight, plan.y}, wall);
  addOpenings(sketch, plan, 1, kClear, sketch.palette.railway);
  if (!sketch.isFar())
    sketch.paint(wall.shaded(1.04f)).bevelBox(kUp * kHeight, {plan.x + 0.3f, 0.5f, plan.y + 0.3f}, 0.15f);
  // Every third variant carries a dome, the others a smaller upper room.
  if (sketch.variant % 3 == 0) {
    addDome(sketch, {-plan.x * 0.15f, kHeight, 0}, 2.7f, sketch.variant == 0 ? sketch.palette.roofs[1] : kOffWhite);
  } else {
    const Vec3 upper(plan.x * 0.2f, kHeight, -0.6f);
    sketch.walls(upper, {plan.x * 0.5f, 3, plan.y * 0.7f}, wall);
    sketch.onEachWall(upper, {plan.x * 0.5f, plan.y * 0.7f}, [&](float, int) {
      sketch.window({0, 1.7f}, {0.8f, 1}, kTimber);
    });
  }
  if (!sketch.isNear()) return;
  // Each beam runs through the whole house and shows 0.45 at front and back.
  for (const float x : spacedAlong(-plan.x / 2, plan.x / 2, 1.3f))
    sketch.paint(kTimber).box({x, 3, 0}, {0.16f, 0.16f, plan.y + 0.9f});
  sketch.paint(sketch.byVariant(kDoorColors)).beam({0, 2.8f, plan.y / 2}, {0, 2.35f, plan.y / 2 + 1.6f}, {2.6f, 0.05f});
}

void drawBarn(Sketch& sketch) {
  static constexpr Color kBoards[] = {rgb(0xa63d2f), rgb(0x84664a), rgb(0x963a30)};
  const Color boards = sketch.byVariant(kBoards);
  const float length = 15.f + 2 * sketch.variant;
  // The roof's line in x and y, from eave over ridge to eave. The boards are cut to a slightly
  // smaller outline, which keeps them under it.
  const Outline gambrel = {{-5.4f, 4.2f}, {-3.4f, 7.4f}, {0, 9}, {3.4f, 7.4f}, {5.4f, 4.2f}};
  sketch.walls({}, {10, 4.6f, length}, boards);
  sketch.paint(boards).extrudeZ({{-5, 4.6f}, {-3.3f, 7.3f}, {0, 8.85f}, {3.3f, 7.3f}, {5, 4.6f}}, -length / 2,
                                length / 2, 0);
  sketch.paint(sketch.palette.roofs[1].shaded(1.2f));
  // One slab for each pair of neighbouring points, four in all, reaching 0.5 past the barn at
  // either end.
  for (std::size_t i = 1; i < gambrel.size(); ++i)
    sketch.beam({gambrel[i - 1], 0}, {gambrel[i], 0}, {length + 1, 0.2f});
  if (sketch.isFar()) return;
  sketch.onEachWall({}, {10, length}, [&](float width, int side) {
    // The barn is long in z, so the odd sides are its long walls and the even ones its gable ends,
    // which get the big doors.
    if (side % 2 == 1) return sketch.windowRow(width, 2.7f, 3.8f, {0.9f, 0.8f});
    sketch.door(0, {4, 3.7f}, boards.shaded(0.8f));
    sketch.window({0, 6.2f}, {1.2f, 1.2f});
    // Mirroring one diagonal makes the cross. At 0.2 it lies in front of the door panel, which is
    // at 0.17.
    if (sketch.isNear())
      sketch.mirrored([&] { sketch.paint(kOffWhite).beam({-1.9f, 0.1f, 0.2f}, {1.9f, 3.6f, 0.2f}, {0.06f, 0.2f}); });
  });
}

void drawSilo(Sketch& sketch) {
  const float height = 11.f + 3 * sketch.variant;
  const int sides = sketch.byDetail(14, 9, 6);
  sketch.paint(rgb(0xc9ccc8), kSatin).rod({0, -2, 0}, kUp * height, 2.5f, sides).shadeGround(height);
  addDome(sketch, kUp * height, 2.6f, sketch.variant == 0 ? kGalvanised : sketch.palette.roofs[0]);
  if (!sketch.isNear()) return;
  // The hoops, at 2.56, stand out from the body's 2.5 and stay within the dome's 2.6.
  for (const float y : spacedAlong(0, height, 2.6f))
    sketch.paint(kGalvanised).rod(kUp * y, kUp * (y + 0.14f), 2.56f, sides);
}

void drawChurch(Sketch& sketch) {
  const Color stone = lerp(sketch.palette.masonry, kOffWhite, 0.55f);
  // The nave ends at z = 9 and the tower spans 8 to 13, so the two overlap by 1 and leave no gap.
  const Vec3 tower(0, 0, 10.5f);
  sketch.walls({}, {9, 6.5f, 18}, stone);
  sketch.walls(tower, {5, 17, 5}, stone);
  sketch.paint(sketch.palette.roofs[1]).taperedBox(tower + kUp * 17.f, Vec2(5.8f), Vec2(3.6f), 1.3f);
  sketch.taperedBox(tower + kUp * 18.3f, Vec2(3.6f), {}, 10);
  sketch.onEachWall({}, {9, 18}, [&](float width, int side) {
    // The tower stands against the middle of the front, so the nave gets no windows on that side.
    if (side != 0) sketch.windowRow(width, 3.6f, 4.4f, {1.2f, 3}, stone.shaded(0.8f));
  });
  sketch.onEachWall(tower, Vec2(5), [&](float, int side) {
    sketch.paint(kIron).panel({0, 14.8f, 0.1f}, {1.3f, 2.2f}, kForward);
    if (!sketch.isFar()) addClock(sketch, {0, 11.3f}, 0.9f);
    if (side == 0) sketch.door(0, {1.8f, 3}, kTimber);
  });
  // Lays the ridge along z, hence the swapped plan. The turn is not undone, so the roof must be
  // drawn last.
  sketch.rotate({0, 90, 0});
  sketch.gableRoof(kUp * 6.5f, {18, 9}, 4.8f, sketch.palette.roofs[0], stone);
}

void drawWindmill(Sketch& sketch) {
  sketch.paint(kOffWhite).lathe({{4.1f, -2.5f}, {2.4f, 12}}, sketch.isNear() ? 14 : 8).shadeGround(8, 0.25f);
  // This takes the fourth roof colour, so a palette needs at least four.
  addDome(sketch, kUp * 12.f, 2.8f, sketch.palette.roofs[3], kMatte);
  sketch.paint(kTimber).cylinder(kUp * 3.6f, kUp * 3.85f, 4.8f, 10).beam(kUp * 13.f, {0, 13.3f, 3.9f}, Vec2(0.6f));
  // Each box passes right through the tower and shows as a window at both ends, so it must be
  // longer than the tower is wide there: at a height of 8 the radius is about 2.87 and the box
  // reaches 2.95.
  sketch.paint(kWindowGlass, kLitWindow).box(kUp * 8.f, {0.8f, 1.2f, 5.9f}).box(kUp * 6.f, {6.35f, 1.2f, 0.8f});
  for (int sail = 0; sail < 4; ++sail) {
    // The sails are a quarter turn apart, beginning at 28 degrees so that they stand aslant.
    // `turned` drops each placement before the next sail.
    const auto turned = sketch.at({0, 13.3f, 3.8f}, {-6, 0, 90.f * sail + 28});
    sketch.paint(kTimber).box({0, 4.8f, 0}, {0.25f, 9.6f, 0.25f});
    // The cloth lies on one side of its spar, so once turned all four sails point the same way
    // round.
    sketch.paint(rgb(0xe9dcc0)).box({0.95f, 5.8f, 0}, {1.7f, 7.2f, 0.08f});
  }
}

void drawWaterTower(Sketch& sketch) {
  const int sides = sketch.isNear() ? 14 : 8;
  sketch.paint(kTimber.shaded(1.15f)).cylinder(kUp * 7.f, kUp * 11.f, 2.6f, sides);
  sketch.paint(sketch.palette.roofs[0]).cone(kUp * 11.f, kUp * 12.5f, 3, 0, sides);
  for (const float y : {7.5f, 9.f, 10.4f}) sketch.paint(kIron).rod(kUp * y, kUp * (y + 0.12f), 2.65f, sides);
  sketch.onEachWall({}, Vec2(3.8f), [&](float, int) {
    // One leg for each side, at its corner. With the face 1.9 out, the foot is at 2.1 both ways
    // and the head at 1.7, so the legs lean in evenly.
    sketch.paint(kTimber.shaded(0.8f)).beam({2.1f, -2, 0.2f}, {1.7f, 7, -0.2f}, Vec2(0.3f));
    if (sketch.isNear()) sketch.mirrored([&] { sketch.beam({-2, 0.6f, 0.1f}, {1.75f, 6.4f, -0.15f}, Vec2(0.14f)); });
  });
}

void drawSignalBox(Sketch& sketch) {
  const Vec2 plan(6, 3.6f);
  sketch.walls({}, {plan.x, 2.8f, plan.y}, sketch.palette.masonry);
  sketch.walls(kUp * 2.8f, {plan.x, 2.5f, plan.y}, kOffWhite);
  sketch.paint(sketch.palette.railway).box(kUp * 2.85f, {plan.x + 0.25f, 0.3f, plan.y + 0.25f});
  // The roof's 5.3 is the masonry's 2.8 plus the cabin's 2.5.
  sketch.hippedRoof(kUp * 5.3f, plan, 1.4f, sketch.palette.roofs[1], 0.6f);
  sketch.onEachWall({}, plan, [&](float width, int side) {
    if (side != 2) sketch.windowRow(width, 4.3f, 1.5f, {1.1f, 1.3f}, sketch.palette.railway);
    if (side == 0) sketch.door(-1.5f, {0.9f, 2}, sketch.palette.railway);
  });
}

/// Its floor is at platform height, and both long sides are fronts.
void drawStationHouse(Sketch& sketch) {
  constexpr float kFloor = kPlatformHeight + kGroundBelowRail;
  const Color wall = sketch.byVariant(sketch.palette.walls);
  const Color roof = sketch.byVariant(sketch.palette.roofs);
  const Vec2 hall(10, 9);
  const Vec2 wings(sketch.palette.isUrban() ? 40 : 26, 7.6f);
  const float hallTop = kFloor + (sketch.palette.isUrban() ? 10.5f : 7.4f);
  sketch.walls({}, {wings.x, kFloor + 4.4f, wings.y}, wall);
  // The hall stands 0.7 beyond the wings at front and back, so it swallows those wing windows that
  // fall behind its face.
  sketch.walls({}, {hall.x, hallTop, hall.y}, wall);
  sketch.hippedRoof(kUp * (kFloor + 4.4f), wings, 2.4f, roof, 0.6f);
  sketch.mirrored([&] { sketch.chimney({wings.x * 0.32f, kFloor + 5, 0}, 2.9f, kBrick); });
  sketch.onEachWall(kUp * kFloor, wings, [&](float width, int) { sketch.windowRow(width, 2, 3, {1.2f, 1.9f}); });
  sketch.onEachWall(kUp * kFloor, hall, [&](float width, int side) {
    if (side % 2 == 1) return;
    sketch.door(0, {2.2f, 2.8f}, sketch.palette.railway);
    sketch.mirrored([&] { sketch.window({3.1f, 2}, {1.2f, 1.9f}); });
    sketch.windowRow(width, 5.7f, 3.2f, {1.2f, 1.6f});
    // The placement already starts at the floor, so `kFloor` is taken off again. This puts the
    // clock 0.9 above the hall's walls, in the gable.
    if (!sketch.isFar()) addClock(sketch, {0, hallTop - kFloor + 0.9f}, 0.75f);
  });
  for (int step = 0; step < 6 && !sketch.isFar(); ++step) {
    // Nested boxes make the steps up to the back door. Each is centred on the ground, hence the
    // doubled height: the first is as high as the floor and reaches 1 out, the last is a sixth as
    // high and reaches 2.75.
    sketch.paint(kPaving).box({0, 0, -hall.y / 2}, {5, 2 * kFloor * (6 - step) / 6, 2 + 0.7f * step});
  }
  // As nothing undoes this turn, whatever is placed by the station's own axes has to come before
  // it.
  sketch.rotate({0, 90, 0});
  sketch.gableRoof(kUp * hallTop, {hall.y, hall.x}, 3.2f, roof, wall, 0.6f);
}

}  // namespace lumbreck
