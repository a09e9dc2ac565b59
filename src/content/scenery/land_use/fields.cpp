// A patchwork of fields, which the railway cuts through as it finds them.
#include "content/scenery/land_use/land_use.h"

namespace lumbreck {
namespace {

/// Fields further from the line than this are colour and hedges alone.
constexpr float kTendedWithin = 190;
// Measured from the nearest track, whereas the other two limits are compared with the remoteness
// of the field's centre.
constexpr float kRowsWithin = 110;
// Beyond this a field gets no hedges or farm buildings and a thinner copse, but the trees along
// its edges still grow.
constexpr float kHedgedWithin = 560;
/// The variant whose leaves change most with the season.
constexpr int kOrchardTree = 3;

// `tend` fills pastures, stubble, rows and orchards; farms and copses are filled by `addField`,
// and grain is nothing but its painted stain.
enum class Use { Pasture, Grain, Stubble, Rows, Orchard, Copse, Farm };

struct FieldKind {
  Use use;
  Color color;
  // Passed on to the stain. The `Rows` kinds leave it at 0, as they get rows of real props
  // instead.
  float rowSpacing = 0;
  /// The variant of `Prop::CropRow` that grows in it.
  int crop = 0;
};

/// Named more than once to be more likely.
constexpr FieldKind kFieldKinds[] = {
    {Use::Pasture, rgb(0x7fb04c)},     {Use::Pasture, rgb(0x6ca348)},    {Use::Pasture, rgb(0x93b655), 12},
    {Use::Grain, rgb(0xdcbb58), 6.5f}, {Use::Grain, rgb(0xe4c870), 8},   {Use::Grain, rgb(0xa4bd50), 6.5f},
    {Use::Grain, rgb(0xe3cf3c), 9},    {Use::Grain, rgb(0x8f6c4a), 4},   {Use::Stubble, rgb(0xd6bd7c), 7},
    {Use::Stubble, rgb(0xc4bd6a), 7},  {Use::Rows, rgb(0x82704a), 0, 0}, {Use::Rows, rgb(0x81708c), 0, 1},
    {Use::Rows, rgb(0x9c9440), 0, 2},  {Use::Orchard, rgb(0x84ad50), 9}, {Use::Copse, rgb(0x5c8a42)},
    {Use::Farm, rgb(0x86ac52)},        {Use::Farm, rgb(0x7aa84e)},
};

// Visits a grid in the field's own frame, kept 5 m inside its edges. The smallest field from
// `layOutFields`, 60 by 65 m, still leaves 50 by 55 m.
void forEachIn(const Patch& field, Vec2 spacing, const std::function<void(Vec3)>& visit) {
  const Vec2 half = field.halfSize - 5.f;
  for (const float z : spacedAlong(-half.y, half.y, spacing.y)) {
    for (const float x : spacedAlong(-half.x, half.x, spacing.x)) visit(field.toWorld({x, z}));
  }
}

bool isFarmed(const Works& works, Vec3 spot, float margin) {
  // The extra 0.1 gives the disc some size when the margin is 0, as it is for hedges. The limit
  // passed to `distanceToTrack` equals the distance asked for, so a spot with no track in reach
  // passes.
  return works.unfarmed.isFree(Patch::disc(spot, margin + 0.1f)) &&
         works.layout.distanceToTrack(spot, kFenceMargin + margin) >= kFenceMargin + margin;
}

void addFarm(Works& works, const Patch& field) {
  const float heading = headingOf(atHeight(field.forward));
  const Vec3 center = atHeight(field.center);
  // The barn decides: without room for it there is no farm at all, while the buildings after it
  // may each fail alone. Offsets are in the field's frame, so the yard turns with the field.
  if (!erectNear(works, Prop::Barn, field.toWorld({12, -4}), 10, heading)) return;
  erectNear(works, Prop::House, field.toWorld({-12, 4}), 8, heading + 90);
  erectNear(works, Prop::Silo, field.toWorld({22, 6}), 6, 0);
  erectNear(works, works.random.chance(0.3f) ? Prop::Windmill : Prop::Silo, field.toWorld({24, -20}), 12,
            heading + 150);
  for (const Prop clutter : {Prop::HayBale, Prop::HayBale, Prop::LogPile, Prop::ParkedCar})
    erectNear(works, clutter, center, 14, heading);
  works.stains.push_back({Patch::disc(center, 14), Stain::Coat::Field, works.palette.soil.shaded(1.25f), 7});
  plantClump(works, {Prop::Oak, Prop::Poplar, Prop::Birch}, field.toWorld({-22, -12}), 18, 7);
}

void addRows(Works& works, const Patch& field, int crop) {
  // Each piece reaches half a run to either side of its spot, and spots lie about a run apart, so
  // the pieces join into long rows.
  const Vec3 half = atHeight(field.forward) * (kRunLength / 2);
  forEachIn(field, {2.6f, kRunLength}, [&](Vec3 spot) {
    // An exact comparison works because the distance comes back as the limit itself when no track
    // is nearer.
    if (works.layout.distanceToTrack(spot, kRowsWithin) == kRowsWithin) return;
    if (!isFarmed(works, spot, 6) || works.site.slopeAt(spot) > kSteepestField) return;
    works.enclose(Prop::CropRow, {spot - half, spot + half}, crop, 2 * kRunLength);
  });
}

void tend(Works& works, const Patch& field, const FieldKind& kind) {
  const auto scatter = [&](Prop prop, float spacing, float chance, float size = 1) {
    forEachIn(field, Vec2(spacing), [&](Vec3 spot) {
      // The surer a prop is to appear, the less it strays from the grid. Sheep, at 0.22 and 10 m,
      // wander up to 4.7 m; orchard trees, at 1, don't move and stand in straight rows.
      spot += atHeight(works.random.insideCircle() * (spacing * (1 - chance) * 0.6f));
      // Tested after the shift, so that a prop can't wander out of farmed ground.
      if (works.random.chance(chance) && isFarmed(works, spot, 4) && works.site.slopeAt(spot) < kSteepestField)
        works.plant(prop, spot, size, prop == Prop::Oak ? kOrchardTree : Works::kAnyVariant);
    });
  };
  switch (kind.use) {
    case Use::Pasture:
      scatter(Prop::Sheep, 10, 0.22f, 1.15f);
      plantClump(works, {Prop::Oak}, atHeight(field.center), field.halfSize.x, 2);
      break;
    case Use::Stubble: scatter(Prop::HayBale, 15, 0.55f); break;
    case Use::Rows: addRows(works, field, kind.crop); break;
    case Use::Orchard: scatter(Prop::Oak, 10, 1, 0.52f); break;
    default: break;
  }
}

/// Along two sides only: the neighbours hedge the others.
void addHedges(Works& works, const Patch& field, float remoteness) {
  const std::vector<Vec3> corners = field.corners();
  // These two sides share a corner, so a neighbour laid in the same grid brings the hedges for the
  // opposite sides.
  for (std::size_t side = 0; side < 2; ++side) {
    const Course edge({corners[side], corners[side + 1]});
    const bool isAvenue = works.random.chance(0.14f);
    const int variant = works.anyVariant(Prop::Hedge);
    // Distant hedges are built of pieces twice as long, which halves their number.
    const std::vector<float> ends =
        stepsAlong(0, edge.length(), remoteness < kTendedWithin ? kRunLength : 2 * kRunLength);
    for (std::size_t i = 1; i < ends.size(); ++i) {
      const Vec3 from = edge.pointAt(ends[i - 1]);
      const Vec3 to = edge.pointAt(ends[i]);
      // Only the ends of a piece are tested, and one bad end drops the whole piece. That is how a
      // hedge breaks off where the railway or a street cuts through.
      if (!isFarmed(works, from, 0) || !isFarmed(works, to, 0)) continue;
      if (remoteness < kHedgedWithin) works.enclose(Prop::Hedge, {from, to}, variant, kInfinity);
      if (isAvenue) {
        // A radius of 0 puts one poplar exactly at the start of each piece, which makes an evenly
        // spaced avenue.
        plantClump(works, {Prop::Poplar}, from, 0, 1);
      } else if (works.random.chance(0.2f)) {
        plantClump(works, {Prop::Oak, Prop::Oak, Prop::Birch}, from, 3, 1);
      }
    }
  }
}

void addField(Works& works, const Patch& field, float remoteness) {
  const FieldKind& kind = works.random.pick(kFieldKinds);
  // Grass takes on the colour of the season from the ground under it.
  const bool isGrassy = kind.color.g > kind.color.r * 1.2f;
  // The colour stops 4 m short of each edge, so an unsown strip is left on which the hedges stand.
  Patch sown = field;
  sown.halfSize -= 4.f;
  sown.radius = 2;
  works.stains.push_back({sown, Stain::Coat::Field,
                          kind.color.shaded(works.random.range(0.95f, 1.04f)).withAlpha(isGrassy ? 0.55f : 0.9f), 1.5f,
                          kind.rowSpacing});
  const Vec3 center = atHeight(field.center);
  const float radius = std::min(field.halfSize.x, field.halfSize.y);
  if (kind.use == Use::Farm && remoteness < kHedgedWithin) addFarm(works, field);
  // The radius is the shorter half side, so the circle of trees stays within the field.
  if (kind.use == Use::Copse)
    plantClump(works, {Prop::Oak, Prop::Oak, Prop::Birch, Prop::Spruce}, center, radius,
               remoteness < kHedgedWithin ? 42 : 20);
  if (remoteness < kTendedWithin) tend(works, field, kind);
  addHedges(works, field, remoteness);
}

}  // namespace

// Covers the land with strips of random depth, each cut into fields of random width, so borders
// don't line up from strip to strip. `from` is included and `to` is not.
void layOutFields(Works& works, float from, float to) {
  const Relief& relief = works.site.relief;
  const Patch land{.center = relief.area().center(),
                   .forward = onMap(axisAngle(kUp, works.random.range(15, 75)) * kForward)};
  // Half the diagonal of the area, so that the grid reaches the corners however it is turned.
  const float reach = length(relief.area().size()) / 2;
  for (float z = -reach; z < reach;) {
    const float depth = works.random.range(65, 115);
    for (float x = -reach; x < reach;) {
      const float width = works.random.range(60, 135);
      // `x` and `z` are the corner of the field and a patch is given by its centre and half size,
      // hence the halves.
      const Patch field{onMap(land.toWorld({x + width / 2, z + depth / 2})), land.forward, Vec2(width, depth) * 0.5f};
      const float remoteness = relief.remoteness(field.center);
      // The centre alone decides, so a field may reach across either limit.
      if (remoteness >= from && remoteness < to) addField(works, field, remoteness);
      x += width;
    }
    z += depth;
  }
}

}  // namespace lumbreck
