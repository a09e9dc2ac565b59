// The built-up landscapes: city, suburb and port.
#include "content/scenery/land_use/land_use.h"
#include "content/scenery/works/roads.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// Streets that run with the line at each of `margins`, and the streets across them.
std::vector<Course> layStreets(Works& works, float side, const std::vector<float>& margins, float blockLength) {
  // The streets are handed back so that the caller can line them with buildings later. `margins`
  // must not be empty, because the streets across run from its first value to its last: {17, 90}
  // makes them about 73 long.
  std::vector<Course> streets;
  const auto lay = [&](const Points& path) {
    // A path of fewer than two points gives a street no direction. One path may come back as
    // several courses, and each of them is kept.
    if (path.size() < 2) return;
    for (Course& street : layStreet(works, path)) streets.push_back(std::move(street));
  };
  for (const float margin : margins) lay(pathBesideLine(works, side, margin));
  const Course& spine = works.layout.spine;
  for (const float along : spacedAlong(0, spine.length(), blockLength)) {
    const auto isNear = [&](const Road& road) {
      return road.course.nearest(spine.pointAt(along), blockLength / 3).has_value();
    };
    // A road that already passes within a third of a block takes the place of the street across.
    // With blocks of 150, one within 50 of this point is enough.
    if (std::ranges::any_of(works.layout.roads, isNear)) continue;
    const Corridor corridor = works.layout.corridorAt(spine, along);
    lay({spine.beside(along, corridor.outside(side, margins.front())),
         spine.beside(along, corridor.outside(side, margins.back()))});
  }
  return streets;
}

/// Greens among the streets, kept free of buildings.
void addParks(Works& works, float spacing, const Mix& trees) {
  const Course& spine = works.layout.spine;
  for (const float along : spacedAlong(0, spine.length(), spacing)) {
    // The shift of up to 0.3 of the spacing either way hides the regular steps but keeps the
    // greens apart: at 620, neighbours stay about 0.4 × 620 = 248 from each other, far more than a
    // green's length of 90.
    const Pose pose = spine.poseAt(along + works.random.range(-0.3f, 0.3f) * spacing);
    // The middle lies 52 to a random side, so a green 50 wide spans 27 to 77 from the spine.
    const Pose middle{pose.at({works.random.sign() * 52, 0, 0}), pose.rotation};
    const Patch park = Patch::rectangle(middle, {50, 90});
    if (works.random.chance(0.6f)) erectNear(works, Prop::Church, middle.position, 20, headingOf(-pose.forward()));
    for (const float z : {-28.f, 0.f, 28.f}) plantClump(works, trees, middle.at({0, 0, z}), 24, 9);
    works.stains.push_back({park, Stain::Coat::Wild});
    // The claim comes after the church has looked for its place inside the green, and before the
    // callers line their streets, since it can only hold back what is built later.
    works.claims.add(park);
  }
}

// Colours the ground on one side in bands that follow the line. They lie about 1.6 half-widths
// apart, less than the 2 at which they would merely touch, so each overlaps the next and bends
// open no gaps as easily.
void pave(Works& works, float side, float fromMargin, float toMargin, Color color) {
  constexpr float kHalfBand = 30;
  for (const float margin : spacedAlong(fromMargin, toMargin, 1.6f * kHalfBand)) {
    for (const Patch& strip : stripsAlong(pathBesideLine(works, side, margin), kHalfBand)) {
      // Each strip is judged by its centre alone, against the height of the line there. Slopes
      // that rise 5 or more stay unpaved; ground below the line gives a negative rise and is
      // paved.
      const float rise = works.site.heightAt(atHeight(strip.center)) - works.site.relief.lineHeightAt(strip.center);
      if (rise < 5) works.stains.push_back({strip, Stain::Coat::Field, color, 3});
    }
  }
}

float headingOfLineNear(const Works& works, Vec3 spot) {
  return headingOf(works.layout.spine.poseAt(works.layout.spine.nearest(spot).along).forward());
}

// Scatters buildings over a whole belt instead of along streets. Each is turned by some quarter
// turns from the line's heading, so walls stay parallel or square to the railway. The search
// radius of a quarter of the spacing keeps a building near its own spot, and a spot where nothing
// fits stays empty.
void fillWith(Works& works, const Mix& buildings, float from, float to, float spacing) {
  forEachSpot(works, from, to, spacing, [&](Vec3 spot) {
    erectNear(works, works.random.pick(buildings), spot, spacing / 4,
              headingOfLineNear(works, spot) + 90.f * works.random.rangeInt(0, 4));
  });
}

/// A wall with a ship alongside and cranes over it, where the shore runs straight enough.
void addQuay(Works& works, float along) {
  constexpr float kHalfLength = 62;
  const Relief& relief = works.site.relief;
  // The landscape must have a sea, as the pointer is used without a test.
  const float side = relief.sea()->side;
  const Course& spine = works.layout.spine;
  const Vec3 from = spine.beside(along - kHalfLength, side * kShoreOffset);
  const Vec3 to = spine.beside(along + kHalfLength, side * kShoreOffset);
  const Vec3 middle = (from + to) * 0.5f;
  // In this pose +z points out to sea and y = 0 is the top of the quay. For a line that runs along
  // +z, up × direction is +x, and `side` turns that to whichever side the sea is on.
  const Pose seaward{atHeight(onMap(middle), relief.lineHeightAt(onMap(middle)) + 0.25f),
                     lookRotation(flattened(cross(kUp, to - from)) * side)};
  const Patch apron = Patch::rectangle({seaward.at(kForward * 3.f), seaward.rotation}, {2 * kHalfLength, 26});
  // The middle lies on the straight chord between the ends, so a bend in the shore shows up there.
  // All three points must be within 7 of the shore, on ground no more than 0.5 above the quay's
  // top.
  for (const Vec3& point : {from, middle, to}) {
    if (std::abs(relief.seaward(onMap(point))) > 7 || works.site.heightAt(point) > seaward.position.y + 0.5f) return;
  }
  if (!works.claims.isFree(apron)) return;
  works.claims.add(apron);
  MeshBuilder& mesh = works.fabric.at(middle, Fabric::Kind::Large);
  const auto placed = mesh.at(seaward);
  // The wall reaches from the top of the quay to 3 below the sea's level. If the top is 2 above
  // the water, the depth is 5.
  const float depth = seaward.position.y - relief.sea()->level + 3;
  mesh.paint(kConcrete).box({0, -depth / 2, 3}, {2 * kHalfLength, depth, 26});
  mesh.paint(kWarningYellow).box({0, 0.05f, 15.7f}, {2 * kHalfLength, 0.3f, 0.5f});
  const float heading = headingOf(seaward.forward());
  // Drawn once, so that both cranes match; the stacks of containers each draw their own variant.
  const int paint = works.anyVariant(Prop::QuayCrane);
  for (const float x : {-24.f, 18.f}) works.props.add(Prop::QuayCrane, paint, seaward.at({x, 0, 7}), heading);
  for (const float x : {-48.f, -3.f, 44.f})
    works.props.add(Prop::Containers, works.anyVariant(Prop::Containers), seaward.at({x, 0, -3}), heading + 90);
  // The apron ends at z = 3 + 13 = 16, so the ship's centre floats 10 off the edge. The extra 90
  // degrees turn it from facing the sea to lying along the quay.
  works.props.add(Prop::Ship, works.anyVariant(Prop::Ship),
                  atHeight(onMap(seaward.at(kForward * 26.f)), relief.sea()->level), heading + 90);
}

// Sets lighthouses and ships in turn out at sea, and needs a landscape with a sea.
void addRoadstead(Works& works) {
  const Relief::Sea& sea = *works.site.relief.sea();
  const Course& spine = works.layout.spine;
  bool isLighthouse = false;
  for (const float along : spacedAlong(0, spine.length(), 600)) {
    // Flipped before the test below, so a spot too near the shore still uses up its turn.
    isLighthouse = !isLighthouse;
    const Vec2 spot = onMap(spine.beside(along, sea.side * works.random.range(190, 420)));
    if (works.site.relief.seaward(spot) < 90) continue;
    works.props.add(isLighthouse ? Prop::Lighthouse : Prop::Ship, works.anyVariant(Prop::Ship),
                    atHeight(spot, sea.level + (isLighthouse ? 1.5f : 0)), works.random.range(0, 360));
  }
}

}  // namespace

// Treats each edge of a paved yard as a street with clutter on one side. The modulo joins the last
// corner to the first, which closes the ring. The same side serves every edge because the corners
// go round in one direction.
void dressYards(Works& works) {
  const Mix clutter = {Prop::Containers, Prop::Crates, Prop::Warehouse,
                       Prop::Containers, Prop::Crates, Prop::StreetLamp};
  for (const ClearArea& area : works.layout.plan.clearAreas) {
    if (area.ground != ClearArea::Ground::Paved) continue;
    const std::vector<Vec3> corners = Patch::rectangle(area.pose, area.size).corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      lineStreet(works, Course({corners[i], corners[(i + 1) % corners.size()]}), -1, {clutter, 2.5f, 3});
    }
  }
}

// The order matters: streets and greens are settled first, then the terraces line the streets, and
// only then do towers look for room on the ground between.
void dressCity(Works& works) {
  const Mix trees = {Prop::Oak, Prop::Birch, Prop::Poplar};
  std::vector<Course> streets;
  for (const float side : {-1.f, 1.f}) {
    pave(works, side, 12, 420, kPaving.shaded(0.9f));
    for (Course& street : layStreets(works, side, {17, 90}, 150)) streets.push_back(std::move(street));
  }
  // The existing roads join the list only now, so that they get frontages as well without being
  // laid again as streets.
  for (const Road& road : works.layout.roads) streets.push_back(road.course);
  addParks(works, 620, trees);
  launchBoats(works);
  // Five entries in six are tenements, and a gap of 0.3 closes them into terraces.
  const Frontage frontage{{Prop::Tenement, Prop::Tenement, Prop::Tenement, Prop::Tenement, Prop::Tenement, Prop::Flats},
                          kStreetHalfWidth + 0.6f,
                          0.3f};
  for (const Course& street : streets) {
    for (const float side : {-1.f, 1.f}) lineStreet(works, street, side, frontage);
  }
  plantTunnelHills(works, trees);
  // Towers gather in districts.
  forEachSpot(works, 45, 460, 54, [&](Vec3 spot) {
    // The noise changes slowly, over some 330, while the spots are about 54 apart. Neighbours
    // therefore mostly fall on the same side of the threshold, and the seed gives each level its
    // own districts.
    const bool isDowntown = smoothNoise(onMap(spot) / 330.f, works.layout.plan.seed) > -0.1f;
    erectNear(works, isDowntown ? Prop::Tower : Prop::Flats, spot, 14, headingOfLineNear(works, spot));
  });
  forEachSpot(works, 0, 130, 30, [&](Vec3 spot) { plantClump(works, trees, spot, 5, 1); });
  forEachVergeSpot(works, 7.6f, 8, 45, [&](Vec3 spot) { works.plant(Prop::Birch, spot, 0.6f); });
  plantVerges(works, {Prop::Tuft}, {Prop::Bush}, trees);
}

void dressSuburb(Works& works) {
  const Mix trees = {Prop::Oak, Prop::Birch, Prop::Birch, Prop::Spruce};
  std::vector<Course> streets;
  for (const float side : {-1.f, 1.f}) {
    // Streets 66 apart with houses set back 10 leave 46 between the fronts of two rows, for the
    // houses and their gardens.
    for (Course& street : layStreets(works, side, {42, 108, 174}, 210)) streets.push_back(std::move(street));
  }
  for (const Road& road : works.layout.roads) streets.push_back(road.course);
  addParks(works, 480, trees);
  launchBoats(works);
  for (const StationPlan& station : works.layout.plan.stations) {
    const Course& track = works.layout.tracks.at(station.stretch.track);
    const float side = signOf(station.side);
    // This course only guides the buildings and is not laid as a street. It runs 45 from the
    // track, so with a setback of 9 the fronts stand 54 from it, on the platform's side.
    lineStreet(works, Course(track.sample(station.stretch.from, station.stretch.to, 10, side * 45)), side,
               {{Prop::Tenement}, 9, 0.5f});
  }
  for (const Course& street : streets) {
    for (const float side : {-1.f, 1.f}) lineStreet(works, street, side, {{Prop::House}, 10, 5, trees});
  }
  layOutFields(works, 270, 900);
  plantTunnelHills(works, trees);
  forEachSpot(works, 0, 260, 27, [&](Vec3 spot) { plantClump(works, trees, spot, 8, 1); });
  plantVerges(works, {Prop::Tuft, Prop::Tuft, Prop::Flowers}, {Prop::Bush}, trees);
}

void dressPort(Works& works) {
  const float seaSide = works.site.relief.sea()->side;
  const Course& spine = works.layout.spine;
  // Quays come first, while the shore is unclaimed. They are 124 long and start about 210 apart,
  // which leaves gaps between them.
  for (const float along : spacedAlong(0, spine.length(), 210)) addQuay(works, along);
  addRoadstead(works);
  launchBoats(works);
  pave(works, -seaSide, 12, 260, kConcrete.shaded(0.92f));
  // The strip reaches 16 to either side of its path, so it covers the margins from 10 to 42.
  works.stain(stripsAlong(pathBesideLine(works, seaSide, 26), 16), Stain::Coat::Field, kConcrete, 2);
  const Mix industry = {Prop::Warehouse, Prop::Warehouse, Prop::Warehouse,  Prop::Warehouse, Prop::Factory,
                        Prop::Tank,      Prop::Tank,      Prop::Containers, Prop::Containers};
  const std::vector<Course> streets = layStreets(works, -seaSide, {44, 125}, 220);
  for (const Course& street : streets) {
    for (const float side : {-1.f, 1.f}) lineStreet(works, street, side, {industry, kStreetHalfWidth + 2, 6});
  }
  forEachVergeSpot(works, 17, 40, 15, [&](Vec3 spot) {
    // Where the noise is high the ground stays bare, which breaks the stacks into groups with open
    // patches between.
    if (smoothNoise(onMap(spot) / 120.f, works.layout.plan.seed) > 0.25f) return;
    works.erect(works.random.chance(0.75f) ? Prop::Containers : Prop::Crates, spot, headingOfLineNear(works, spot));
  });
  // Equal margins leave the spots no width to wander in, so the lamps stand in a row.
  forEachVergeSpot(works, 11, 11, 70,
                   [&](Vec3 spot) { works.erect(Prop::StreetLamp, spot, headingOfLineNear(works, spot), 1); });
  // The belts meet at 290: industry nearer the line, homes behind it.
  fillWith(works, industry, 150, 290, 60);
  fillWith(works, {Prop::Tenement, Prop::House, Prop::House}, 290, 480, 36);
  forEachSpot(works, 280, 750, 75, [&](Vec3 spot) { plantClump(works, {Prop::Oak, Prop::Pine}, spot, 22, 6); });
  plantTunnelHills(works, {Prop::Pine, Prop::Oak, Prop::Bush});
  plantVerges(works, {Prop::Tuft}, {Prop::Bush}, {Prop::Bush, Prop::Poplar});
}

}  // namespace lumbreck
