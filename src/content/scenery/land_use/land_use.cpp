/*
 * Supplies the steps from which landscapes are put together: villages, woods, verges, clumps,
 * power lines and boats. `buildVillages` finds streets at stations and along roads and hands them
 * to `lineStreet`, which tests a plot, erects the building and then adds its garden. Planting
 * takes its places from `forEachSpot` for open land or `forEachVergeSpot` for the lineside. All of
 * it writes into one `Works`, whose claims make the order of steps count: what comes first gets
 * the ground. Draws come in turn from `works.random`, so one draw more or less changes everything
 * that follows.
 */
#include "content/scenery/land_use/land_use.h"

#include <algorithm>

#include "content/scenery/works/roads.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// Trees keep their crowns this far from the track, and from the cameras that ride with the train.
constexpr float kTreeClearance = 13.5f;
/// The share of a wood's trees that also grow in its clearings.
constexpr float kStrayTrees = 0.09f;

// Any one of three reasons will do: well away from the line, far enough from the nearest track, or
// above a tunnel, where trees may stand right over the rails.
bool isClearOfLine(const Works& works, Vec3 spot) {
  return works.site.relief.remoteness(onMap(spot)) > 70 ||
         works.layout.distanceToTrack(spot, kTreeClearance) >= kTreeClearance || works.layout.isInTunnel(spot);
}

/// Nothing is hung where the ground, or a track on its bank, comes near the wires.
void hangPowerLines(Works& works, const Pose& from, const Pose& to) {
  // Only the middle of the span is tested, against the mean height of the two feet. With feet at
  // 10 and 14 m, ground or track above 14 m there leaves the wires out.
  const Vec3 middle = (from.position + to.position) * 0.5f;
  if (works.site.heightAt(middle) > middle.y + 2 || works.site.relief.lineHeightAt(onMap(middle)) > middle.y + 2)
    return;
  MeshBuilder& mesh = works.fabric.at(middle, Fabric::Kind::Cable);
  // The list holds the tips of one side, and the factor of -1 on x mirrors them to the other.
  for (const Vec3& tip : kPylonArms) {
    for (const Vec3& side : {Vec3(1), Vec3(-1, 1, 1)})
      addWire(mesh, from.at(tip * side), to.at(tip * side), 3.5f, 0.04f);
  }
}

// The footprint as it will lie on the ground. A model's origin need not be its middle, so the
// centre of its bounds is turned and moved with it.
Patch plotOf(const Works& works, Prop prop, int variant, Vec3 where, float heading) {
  const Bounds bounds = works.boundsOf(prop, variant);
  const Pose pose{where, axisAngle(kUp, heading)};
  return Patch::rectangle({pose.at(bounds.center()), pose.rotation}, onMap(bounds.size()));
}

/// Whether all of a plot stays behind the lineside fence, where the driving views beside the train cannot come into it.
/// Its front alone would not do: a street that runs away from the line turns a building's long side to it. The outline
/// is sampled closely enough that a track across the plot passes near a sample.
bool standsBehindFence(const Works& works, const Patch& plot) {
  constexpr float kRoom = kFenceMargin + 1;
  constexpr float kSpacing = 3;
  const std::vector<Vec3> corners = plot.corners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3& from = corners[i];
    const Vec3& to = corners[(i + 1) % corners.size()];
    // The step is a share of the side: 12 m gives 0.25, a sample every 3 m. The `max` keeps it at
    // 1 for sides shorter than 3 m and prevents a division by zero.
    for (const float t : stepsAlong(0, 1, kSpacing / std::max(distance(from, to), kSpacing))) {
      if (works.layout.distanceToTrack(lerp(from, to, t), kRoom) < kRoom) return false;
    }
  }
  return true;
}

// `front` stands at the middle of the building's face and looks at the street: positive z leads to
// the fence, and the back wall is at `-size.z`.
void addGarden(Works& works, const Pose& front, Vec3 size, const Frontage& frontage) {
  // A building 10 m wide with a gap of 6 gets 7.7 m to each side. The 0.3 keeps the fence from
  // reaching the middle of the gap.
  const float half = size.x / 2 + frontage.gap / 2 - 0.3f;
  const float fence = frontage.setback - kStreetHalfWidth - 1.2f;
  const bool isHedged = works.random.chance(0.4f) && works.palette.landscape != Landscape::Desert;
  const Prop boundary = works.palette.landscape == Landscape::Desert ? Prop::Wall : Prop::PicketFence;
  // Two lengths of fence, which leave a gateway 2.4 m wide in the middle for the path painted
  // below.
  for (const float side : {-1.f, 1.f})
    works.enclose(boundary, {front.at({side * 1.2f, 0, fence}), front.at({side * half, 0, fence})});
  if (isHedged) works.enclose(Prop::Hedge, {front.at({half, 0, 0}), front.at({half, 0, -size.z - 6})});
  works.stains.push_back(
      {Patch::strip(front.position, front.at({0, 0, fence + 1}), 0.8f), Stain::Coat::Surface, kPaving});
  works.stains.push_back(
      {Patch::rectangle({front.at({0, 0, -size.z / 2}), front.rotation}, {2 * half + 2, size.z + 14}),
       Stain::Coat::Wild});
  const Vec3 behind = front.at({works.random.range(-half, half), 0, -size.z - works.random.range(4, 8)});
  if (isClearOfLine(works, behind)) works.plant(works.random.pick(frontage.gardenTrees), behind, 0.75f);
  works.plant(Prop::Bush, front.at({works.random.sign() * half * 0.6f, 0, fence / 2}), 0.6f);
}

/// Carries both ends of a street on, curving away to one side, so that it leads somewhere.
Points withWaysOut(Works& works, Points street, float side) {
  // Needs a street of at least two points, as the last two give the direction in which it goes on.
  constexpr int kSteps = 30;
  // Each round lengthens the back and then reverses the list, so the second round works on the old
  // front and its reversal restores the order. The turn changes sign because the same side is on
  // the other hand when seen from the other end.
  for (const float turn : {side, -side}) {
    Vec3 step = directionOf(flattened(street.back() - street[street.size() - 2])) * 10.f;
    const float bend = works.random.range(2.5f, 5);
    for (int i = 0; i < kSteps; ++i) {
      // The bend weakens and then turns over: the factor falls from 1 to about -0.55 and passes
      // zero after 19 of the 30 steps. At a bend of 4 the street swings out by some 40 degrees and
      // comes back to about 27.
      step = axisAngle(kUp, turn * bend * (1 - 1.6f * i / kSteps)) * step;
      street.push_back(street.back() + step);
    }
    std::reverse(street.begin(), street.end());
  }
  return street;
}

void buildStationVillage(Works& works, const StationPlan& station, const Frontage& frontage, Prop landmark) {
  const auto& [index, from, to] = station.stretch;
  const Course& track = works.layout.tracks.at(index);
  const float side = signOf(station.side);
  const float middle = (from + to) / 2;
  // The far street is measured from the edge of the corridor and not from this track, so it clears
  // whatever other tracks run alongside.
  const float across = works.layout.corridorAt(track, middle).outside(-side, 40);
  std::vector<Course> streets;
  for (const float lateral : {side * 41, across}) {
    const Course lane(withWaysOut(works, track.sample(from - 40, to + 90, 10, lateral), lateral < 0 ? -1 : 1));
    for (const Course& street : layStreet(works, lane.points())) {
      const float center = street.nearest(track.pointAt(middle)).along;
      // Houses keep to the part of the street near the middle of the station: 70 to 130 m before
      // it and 90 to 190 m after, cut to the street's length. The ways out beyond stay unbuilt.
      const float start = std::max(center - works.random.range(70, 130), 0.f);
      streets.emplace_back(street.sample(start, std::min(center + works.random.range(90, 190), street.length()), 6));
    }
  }
  // Placed before the houses, which would otherwise take its ground.
  erectNear(works, landmark, track.beside(to + 40, side * 72), 25, headingOf(track.poseAt(to).right() * -side));
  // A second loop, so that both lanes are laid before the first house looks for a plot.
  for (const Course& street : streets) {
    works.keepFieldsOff(stripsAlong(street.points(), 32));
    for (const float frontSide : {-1.f, 1.f}) lineStreet(works, street, frontSide, frontage);
  }
}

}  // namespace

void forEachSpot(Works& works, float from, float to, float spacing, const std::function<void(Vec3)>& visit) {
  constexpr float kBlock = 96;
  const Relief& relief = works.site.relief;
  // A whole number of cells per block, so blocks are only about 96 m: a spacing of 17 gives 6
  // cells and a block of 102 m. Very wide spacings still get one cell.
  const int count = std::max(static_cast<int>(std::round(kBlock / spacing)), 1);
  const float block = count * spacing;
  for (float z = relief.area().min.y; z < relief.area().max.y; z += block) {
    for (float x = relief.area().min.x; x < relief.area().max.x; x += block) {
      const float blockRemoteness = relief.remoteness(Vec2(x, z) + block / 2);
      // A quick way past land that is out of range. The middle of a block is at most 0.71 of its
      // side from any corner, so a whole block of slack keeps those that reach into the range.
      if (blockRemoteness < from - block || blockRemoteness > to + block) continue;
      for (int cell = 0; cell < count * count; ++cell) {
        // The shift stays between 0 and 1, so a spot never leaves its own cell.
        const Vec2 jitter = works.random.insideCircle() * 0.5f + 0.5f;
        const Vec2 spot = Vec2(x, z) + (Vec2(cell % count, cell / count) + jitter) * spacing;
        const float remoteness = relief.remoteness(spot);
        // `to` is left out, so with belts that adjoin at 70 a spot at exactly 70 belongs to the
        // outer one.
        if (remoteness >= from && remoteness < to) visit(atHeight(spot));
      }
    }
  }
}

void forEachVergeSpot(Works& works, float fromMargin, float toMargin, float spacing,
                      const std::function<void(Vec3)>& visit) {
  constexpr float kStretch = 24;
  const Course& spine = works.layout.spine;
  for (float start = 0; start < spine.length(); start += kStretch) {
    const Corridor corridor = works.layout.corridorAt(spine, start + kStretch / 2);
    // Both verges of a stretch make 48 m, and the fraction left over becomes a chance. A spacing
    // of 20 gives 2.4: two visits for certain and a third in 40% of cases.
    for (float left = 2 * kStretch / spacing; left > works.random.unit(); --left) {
      const float along = start + works.random.range(0, kStretch);
      const float side = works.random.sign();
      // Squaring crowds the spots towards the line: between margins of 8 and 17, a draw of 0.5
      // lands at 10.25. Margins count from the edge of the corridor.
      visit(spine.beside(along, corridor.outside(side, lerp(fromMargin, toMargin, square(works.random.unit())))));
    }
  }
}

void plantWoods(Works& works, const Mix& trees, float cover, float spacing) {
  struct Belt {
    float from;
    float to;
    float thinning;
    float size;
  };
  // Further belts have fewer but larger trees, so that the woods still look closed. With a spacing
  // of 8 the outermost plants every 27 m at a size of 1.9, which takes about a twelfth as many
  // trees for the same area.
  static constexpr Belt kBelts[] = {
      {0, 70, 1, 1}, {70, 200, 1.5f, 1.15f}, {200, 420, 2.3f, 1.45f}, {420, 760, 3.4f, 1.9f}};
  const std::uint32_t seed = works.layout.plan.seed;
  for (const Belt& belt : kBelts) {
    forEachSpot(works, belt.from, belt.to, spacing * belt.thinning, [&](Vec3 spot) {
      // The noise depends on place and the layout's seed alone, so a clearing runs on unbroken
      // from one belt into the next. A higher `cover` leaves fewer of them.
      const float openness = 0.5f + 0.75f * fractalNoise(onMap(spot) / 170.f, 2, seed + 21);
      const bool isStray = openness > cover;
      if ((isStray && !works.random.chance(kStrayTrees)) || !isClearOfLine(works, spot)) return;
      const float kind = 0.5f + 0.6f * smoothNoise(onMap(spot) / 70.f, seed + 22) + works.random.range(-0.25f, 0.25f);
      // The 0.01 keeps the index inside the list when `kind` is 1: six trees give at most 5.99, so
      // 5. The list must not be empty.
      works.plant(trees[static_cast<std::size_t>(clamp01(kind) * (trees.size() - 0.01f))], spot,
                  isStray ? works.random.range(0.35f, 1) : belt.size);
    });
  }
}

// `count` is the number of tries; a spot too near the line is dropped and not replaced.
void plantClump(Works& works, const Mix& plants, Vec3 center, float radius, int count) {
  for (int i = 0; i < count; ++i) {
    const Vec3 spot = center + atHeight(works.random.insideCircle() * radius);
    if (isClearOfLine(works, spot)) works.plant(works.random.pick(plants), spot);
  }
}

void plantTunnelHills(Works& works, const Mix& plants) {
  for (const Passage& tunnel : works.layout.tunnels) {
    for (const Vec3& top : tunnel.course.sample(10, tunnel.course.length() - 10, 30))
      plantClump(works, plants, top, 55, 20);
  }
}

void plantVerges(Works& works, const Mix& small, const Mix& large, const Mix& riverside) {
  const bool isLush =
      !works.palette.isSnowy() && !works.palette.isUrban() && works.palette.landscape != Landscape::Desert;
  forEachVergeSpot(works, 4, 11, isLush ? 2.4f : 7, [&](Vec3 spot) {
    const Prop prop = works.random.pick(small);
    const int variant = works.anyVariant(prop);
    // Three of one variant within a metre read as a single larger tuft.
    for (int i = 0; i < 3; ++i) works.plant(prop, spot + atHeight(works.random.insideCircle()), 1, variant);
  });
  forEachVergeSpot(works, 6.5f, 14, 20, [&](Vec3 spot) { works.plant(works.random.pick(large), spot); });
  for (const River& river : works.layout.rivers) {
    for (const float along : spacedAlong(0, river.course.length(), 14)) {
      // 13 m beyond the water's half width, with a clump radius of 7, keeps the plants at least 6
      // m from its edge.
      const float lateral = works.random.sign() * (river.halfWidth + 13);
      plantClump(works, riverside, river.course.beside(along, lateral), 7, 2);
    }
  }
}

void launchBoats(Works& works) {
  for (const River& river : works.layout.rivers) {
    for (const float along : spacedAlong(0, river.course.length(), 95)) {
      const Vec3 spot = river.course.beside(along, works.random.range(-0.5f, 0.5f) * river.halfWidth);
      // No boat lies within 25 m of a track, or where the ground is less than half a metre below
      // the river's course.
      if (works.layout.distanceToTrack(spot, 25) < 25 || works.site.heightAt(spot) > spot.y - 0.5f) continue;
      const float heading = headingOf(river.course.poseAt(along).forward()) + works.random.range(-35, 35);
      works.props.add(Prop::Boat, works.anyVariant(Prop::Boat), spot, heading);
    }
  }
}

void addPowerLines(Works& works) {
  constexpr float kSpan = 130;
  constexpr int kSpansEachWay = 5;
  const Course& spine = works.layout.spine;
  for (const float along : spacedAlong(0, spine.length(), 1700)) {
    const Pose crossing = spine.poseAt(along + works.random.range(-300, 300));
    const Quat rotation = crossing.rotation * axisAngle(kUp, works.random.range(50, 130));
    std::optional<Pose> last;
    for (int index = -kSpansEachWay; index < kSpansEachWay; ++index) {
      // The half keeps pylons off the line itself: the ten places run from -585 to 585 m, and the
      // two nearest are 65 m to either side of the crossing.
      const Pose pylon{works.site.onGround(crossing.position + rotation * kForward * ((index + 0.5f) * kSpan)),
                       rotation};
      if (!works.isOpen(pylon.position, 9)) continue;
      works.props.add(Prop::Pylon, 0, pylon.position, headingOf(pylon.forward()));
      works.claims.add(Patch::disc(pylon.position, 4));
      if (last) hangPowerLines(works, *last, pylon);
      // Stays at the last pylon that was built, so the wires bridge a skipped place: one missing
      // pylon makes a span of 260 m.
      last = pylon;
    }
  }
}

void lineStreet(Works& works, const Course& street, float side, const Frontage& frontage) {
  for (float along = 2; along < street.length() - 8;) {
    const Prop prop = works.random.pick(frontage.buildings);
    const int variant = works.anyVariant(prop);
    const Bounds bounds = works.boundsOf(prop, variant);
    const Pose middle = street.poseAt(along + bounds.size().x / 2);
    const float heading = headingOf(middle.right() * -side);
    const Pose front{middle.at({side * frontage.setback, 0, 0}), axisAngle(kUp, heading)};
    // Moves the model's origin so that its front face, at `max.z`, lies on the setback and its
    // width is centred on `middle`, whatever the origin of the model.
    const Vec3 origin = front.at({-bounds.center().x, 0, -bounds.max.z});
    if (!standsBehindFence(works, plotOf(works, prop, variant, origin, heading)) ||
        !works.erect(prop, origin, heading, variant)) {
      // Tries again a little further on with a newly picked building, so a narrower one may fit
      // where a wide one did not.
      along += 4;
      continue;
    }
    if (!frontage.gardenTrees.empty()) addGarden(works, front, bounds.size(), frontage);
    along += bounds.size().x + frontage.gap * works.random.range(0.8f, 1.4f);
  }
}

void buildVillages(Works& works, const Frontage& frontage, Prop landmark) {
  for (const StationPlan& station : works.layout.plan.stations) buildStationVillage(works, station, frontage, landmark);
  for (const Road& road : works.layout.roads) {
    if (road.passesOver) continue;
    for (const float side : {-1.f, 1.f}) {
      const float direction = works.random.sign();
      // Starts 26 m clear of the crossing's span, on one side of the railway picked at random.
      // With the crossing at 200, a half span of 10 and a direction of -1, houses begin at 164 and
      // end between 134 and 54.
      const float nearEnd = road.meetsAt + direction * (road.halfSpan + 26);
      const float farEnd = std::clamp(nearEnd + direction * works.random.range(30, 110), 0.f, road.course.length());
      // A direction of -1 samples the road backwards, which swaps its left and right; multiplying
      // by `direction` swaps them back, so the loop serves both sides of the road.
      lineStreet(works, Course(road.course.sample(nearEnd, farEnd, 10)), side * direction, frontage);
    }
  }
}

bool erectNear(Works& works, Prop prop, Vec3 center, float radius, float heading) {
  constexpr int kTries = 10;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // The search widens from the exact centre on the first try to the full radius on the tenth.
    // With a radius of 26, the fourth try strays up to 8.7 m.
    const Vec3 spot = center + atHeight(works.random.insideCircle() * (radius * attempt / (kTries - 1)));
    // Drawn anew for each try, as another variant may have a smaller plot.
    const int variant = works.anyVariant(prop);
    if (works.layout.distanceToTrack(spot, 2 * kFenceMargin) >= 2 * kFenceMargin &&
        standsBehindFence(works, plotOf(works, prop, variant, spot, heading)) &&
        works.erect(prop, spot, heading, variant))
      return true;
  }
  return false;
}

Points pathBesideLine(const Works& works, float side, float margin) {
  constexpr float kStep = 20;
  constexpr int kLook = 5;
  const Course& spine = works.layout.spine;
  const std::vector<float> places = stepsAlong(0, spine.length(), kStep);
  std::vector<float> widths;
  widths.reserve(places.size());
  for (const float along : places) widths.push_back(std::abs(works.layout.corridorAt(spine, along).outside(side, 0)));
  Points path;
  const int count = static_cast<int>(places.size());
  for (int i = 0; i < count; ++i) {
    float width = 0;
    for (int near = std::max(i - kLook, 0); near < std::min(i + kLook + 1, count); ++near) {
      // Takes the widest corridor within five places, fading with distance, so the path swings out
      // before the corridor widens and not with a jolt. A width of 20 counts in full one place
      // away, as 10 at three places and as nothing at five.
      width = std::max(width, widths[near] * smoothStep(kLook, 1, static_cast<float>(std::abs(near - i))));
    }
    const Vec3 point = spine.beside(places[i], side * (width + margin));
    // On the inside of a tight curve the path would double back on itself.
    if (spine.nearest(point).distance > 0.95f * margin) path.push_back(point);
  }
  return path;
}

}  // namespace lumbreck
