// The landscapes of open country: farmland, forest, desert and snow.
#include "content/scenery/land_use/land_use.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// Calls `visit` with a pose beside the line that faces it, about every `spacing` metres.
void nowAndThen(Works& works, float spacing, float fromLateral, float toLateral,
                const std::function<void(Vec3, float)>& visit) {
  // The visited point gets no check of ground, claims or other tracks here, so every caller has to
  // decide for itself whether the spot will do.
  const Course& spine = works.layout.spine;
  for (const float along : spacedAlong(0, spine.length(), spacing)) {
    const float side = works.random.sign();
    // The place slips by up to 0.3 of the spacing either way, so hamlets asked for every 650 m
    // move by at most 195 m.
    const Pose pose = spine.poseAt(along + works.random.range(-0.3f, 0.3f) * spacing);
    visit(pose.at({side * works.random.range(fromLateral, toLateral), 0, 0}), headingOf(pose.right() * -side));
  }
}

/// A few buildings in a clearing.
void addHamlets(Works& works, const Mix& buildings, float spacing) {
  // The mix is a list to work through, not a choice: three entries of `LogPile` mean three tries
  // at a log pile. A building that finds no room is left out.
  nowAndThen(works, spacing, 30, 55, [&](Vec3 center, float heading) {
    for (const Prop building : buildings) erectNear(works, building, center, 26, heading + works.random.range(-25, 25));
    // `addButtes` looks at these claims, so the desert has to get its hamlets before its buttes.
    works.claims.add(Patch::disc(center, 20));
  });
}

void addWindFarms(Works& works) {
  nowAndThen(works, 1300, 330, 520, [&](Vec3 center, float heading) {
    for (int i = 0; i < 4; ++i) {
      // The row runs to the right of a heading that faces the line, so roughly along the railway,
      // and its last turbine stands 285 m from the first.
      const Vec3 spot = center + axisAngle(kUp, heading) * kRight * (95.f * i);
      // The row is straight while the line may curve towards it, so each turbine is measured for
      // itself and a failing one leaves a gap.
      if (works.site.relief.remoteness(onMap(spot)) < 200 || !works.isOpen(spot, 5)) continue;
      works.props.add(Prop::WindTurbine, i, works.site.onGround(spot), heading + 30);
    }
  });
}

void scatterRocks(Works& works, float spacing) {
  forEachSpot(works, 0, 170, spacing, [&](Vec3 spot) {
    if (works.layout.distanceToTrack(spot, 10) < 10) return;
    // Squaring favours small boulders: sizes run from 0.8 to 3, yet a draw of 0.5 gives only 1.35.
    works.plant(Prop::Boulder, spot, 0.8f + 2.2f * square(works.random.unit()));
    plantClump(works, {Prop::Boulder}, spot, 6, 2);
  });
}

/// Young trees soften the edge of the woods without getting in the way of the view.
void plantSaplings(Works& works) {
  // Planted directly and not through `plantClump`, whose clearance for full-grown trees would
  // refuse much of this strip.
  forEachVergeSpot(works, 8, 17, 16,
                   [&](Vec3 spot) { works.plant(Prop::Spruce, spot, works.random.range(0.16f, 0.34f)); });
}

void addButtes(Works& works) {
  nowAndThen(works, 130, 110, 420, [&](Vec3 spot, float) {
    // Buttes grow with distance: a draw of 0.7 makes 1.2 at a remoteness of 200, and 1.7 at 400.
    const float size = works.random.range(0.5f, 0.9f) + works.site.relief.remoteness(onMap(spot)) / 400;
    const Patch foot = Patch::disc(spot, 60 * size);
    if (!works.claims.isFree(foot)) return;
    // Sunk by 3 m so that the foot doesn't hang in the air where the ground falls away.
    works.props.add(Prop::Butte, works.anyVariant(Prop::Butte), works.site.onGround(spot) - kUp * 3.f,
                    works.random.range(0, 360), size);
    // Less is claimed than was tested, so the feet of neighbours may overlap a little: two buttes
    // of size 1 can stand 102 m apart, not 120.
    works.claims.add(Patch::disc(spot, 42 * size));
  });
}

}  // namespace

// The villages come before the fields because they call `keepFieldsOff` along their streets.
void dressFarmland(Works& works) {
  buildVillages(works, {{Prop::House}, 10, 6, {Prop::Oak, Prop::Birch}}, Prop::Church);
  addWindFarms(works);
  addPowerLines(works);
  launchBoats(works);
  layOutFields(works, 0, 950);
  plantTunnelHills(works, {Prop::Oak, Prop::Spruce, Prop::Birch});
  forEachVergeSpot(works, 15, 24, 110, [&](Vec3 spot) {
    plantClump(works, {Prop::Oak, Prop::Birch, Prop::Bush}, spot, 9, 4);
  });
  plantVerges(works, {Prop::Tuft, Prop::Tuft, Prop::Flowers}, {Prop::Bush}, {Prop::Oak, Prop::Poplar, Prop::Bush});
}

void dressForest(Works& works) {
  buildVillages(works, {{Prop::Chalet, Prop::Chalet, Prop::House}, 10, 9, {Prop::Birch}}, Prop::Church);
  addHamlets(works, {Prop::Chalet, Prop::Barn, Prop::LogPile, Prop::LogPile, Prop::LogPile}, 650);
  scatterRocks(works, 55);
  // The order of this mix matters, since `plantWoods` turns smooth noise into an index: trees next
  // to each other in the list also grow next to each other.
  plantWoods(works, {Prop::Birch, Prop::Oak, Prop::Spruce, Prop::Spruce, Prop::Spruce, Prop::Pine}, 0.72f, 8);
  launchBoats(works);
  plantSaplings(works);
  plantVerges(works, {Prop::Tuft, Prop::Tuft, Prop::Tuft, Prop::Flowers}, {Prop::Bush, Prop::Bush, Prop::Boulder},
              {Prop::Birch, Prop::Boulder});
}

void dressDesert(Works& works) {
  buildVillages(works, {{Prop::Adobe}, 9, 5, {Prop::Palm}}, Prop::WaterTower);
  addHamlets(works, {Prop::Adobe, Prop::Adobe, Prop::WaterTower, Prop::Crates}, 900);
  addButtes(works);
  addPowerLines(works);
  nowAndThen(works, 420, 28, 90, [&](Vec3 oasis, float) {
    works.stains.push_back({Patch::disc(oasis, 17), Stain::Coat::Field, works.palette.leaves[0].withAlpha(0.7f), 16});
    plantClump(works, {Prop::Palm, Prop::Palm, Prop::Bush}, oasis, 20, 20);
  });
  scatterRocks(works, 60);
  plantTunnelHills(works, {Prop::Boulder, Prop::Cactus});
  forEachSpot(works, 0, 240, 17, [&](Vec3 spot) {
    // The noise leaves bare stretches about a hundred metres across. It hangs on the layout's
    // seed, so extra draws from `works.random` don't move them.
    if (smoothNoise(onMap(spot) / 110.f, works.layout.plan.seed) > -0.2f)
      plantClump(works, {Prop::Cactus, Prop::Bush, Prop::Bush}, spot, 4, 1);
  });
  plantVerges(works, {Prop::Tuft}, {Prop::Bush, Prop::Boulder, Prop::Cactus}, {Prop::Palm, Prop::Palm, Prop::Bush});
}

void dressSnow(Works& works) {
  buildVillages(works, {{Prop::Chalet}, 10, 7, {Prop::Spruce, Prop::BareTree}}, Prop::Church);
  addHamlets(works, {Prop::Chalet, Prop::Chalet, Prop::Barn, Prop::LogPile}, 520);
  scatterRocks(works, 70);
  // A cover of 0.5 against the forest's 0.72 leaves wider clearings between the spruces.
  plantWoods(works, {Prop::Spruce}, 0.5f, 9);
  plantSaplings(works);
  forEachVergeSpot(works, 13, 50, 70, [&](Vec3 spot) {
    plantClump(works, {Prop::BareTree, Prop::Spruce}, spot, 8, 2);
  });
  plantVerges(works, {Prop::Tuft}, {Prop::Bush, Prop::Boulder}, {Prop::BareTree, Prop::Boulder});
}

}  // namespace lumbreck
