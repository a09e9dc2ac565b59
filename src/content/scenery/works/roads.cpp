/*
 * Builds the roads that cross the railway and lays streets on open ground. Both turn a course into
 * points at the right height, then share addSurface for the mesh and paintAndClaim for the stain
 * and the claimed room. A road also gets an overbridge or a crossing deck at the place where it
 * meets the line. A street is tested against the claims before it adds its own, so whatever was
 * claimed earlier wins and the order of laying matters.
 */
#include "content/scenery/works/roads.h"

namespace lumbreck {
namespace {

constexpr float kHalfRoad = kRoadWidth / 2;
constexpr float kStep = 6;
/// The road's surface above the ground, which is drawn only roughly.
constexpr float kLift = 0.14f;

bool isBuiltUp(const Palette& palette) { return palette.isUrban() || palette.landscape == Landscape::Suburb; }

Color tarmacOf(const Palette& palette) {
  if (palette.isSnowy()) return lerp(kAsphalt, kSnow, 0.3f);
  return palette.landscape == Landscape::Desert ? lerp(kAsphalt, palette.soil, 0.25f) : kAsphalt;
}

// Takes the highest ground of the centre and both edges, so that a cross slope does not break
// through the road. Heights of 2, 2.3 and 2.6 give 2.74.
float surfaceHeight(const Site& site, const Pose& pose) {
  return kLift + std::max({site.heightAt(pose.position), site.heightAt(pose.at({-kHalfRoad, 0, 0})),
                           site.heightAt(pose.at({kHalfRoad, 0, 0}))});
}

void addSurface(Works& works, const Points& path) {
  const Palette& palette = works.palette;
  const bool isPaved = isBuiltUp(palette);
  const float edge = isPaved ? kStreetHalfWidth : kHalfRoad + 0.5f;
  const Color verge = isPaved ? kPaving : palette.soil.shaded(1.1f);
  // Six points of an open profile make five sides, and `colors` holds one entry for each, from
  // left to right. The outer sides drop by 1, to reach into uneven ground.
  const Outline profile = {{-edge - 1.4f, -1}, {-edge, 0}, {-kHalfRoad, 0},
                           {kHalfRoad, 0},     {edge, 0},  {edge + 1.4f, -1}};
  const Color bank = isPaved ? kConcrete.shaded(0.85f) : lerp(palette.soil, palette.ground[0], 0.4f);
  const Color colors[] = {bank, verge, tarmacOf(palette), verge, bank};
  const Course course(path);
  // The road is cut up so that each piece goes to the fabric at its own middle, not all of it to
  // one place.
  const std::vector<float> ends = stepsAlong(0, course.length(), 80);
  for (std::size_t i = 1; i < ends.size(); ++i) {
    MeshBuilder& mesh = works.fabric.at(course.pointAt((ends[i - 1] + ends[i]) / 2), Fabric::Kind::Flat);
    // Pieces overlap by 0.2 at each end, which closes the seam between neighbours.
    mesh.sweep(profile, simplified(course.sample(ends[i - 1] - 0.2f, ends[i] + 0.2f, kStep), 0.03f),
               {.creaseDegrees = 20, .closed = false, .paintOf = [&](int, int side) { return Paint{colors[side]}; }});
  }
  for (const float along : spacedAlong(0, course.length(), 9)) {
    // No centre dashes within 8 of a track.
    if (works.layout.distanceToTrack(course.pointAt(along), 8) < 8) continue;
    MeshBuilder& mesh = works.fabric.at(course.pointAt(along), Fabric::Kind::Flat);
    // Each dash is 3 long and lies 0.05 above the road, clear of its surface.
    mesh.paint(kOffWhite.shaded(0.9f))
        .sweep({{-0.09f, 0.05f}, {0.09f, 0.05f}}, course.sample(along - 1.5f, along + 1.5f, 4), {.closed = false});
  }
}

/// The paint stands for the road from far off.
void paintAndClaim(Works& works, const Points& path) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    // A point more than 1 above the ground is on a bridge or its ramp, so the piece that ends
    // there leaves no paint below. The claim after the loop still covers the whole path.
    if (path[i].y > works.site.heightAt(path[i]) + 1) continue;
    works.stains.push_back(
        {Patch::strip(path[i - 1], path[i], kHalfRoad + 0.3f), Stain::Coat::Surface, tarmacOf(works.palette)});
  }
  works.claims.add(stripsAlong(path, isBuiltUp(works.palette) ? kStreetHalfWidth : kHalfRoad + 1.2f));
}

/// The panels between the rails, and the lines at which cars stop.
void addCrossingDeck(Works& works, const Road& road) {
  const Pose middle = road.course.poseAt(road.meetsAt);
  MeshBuilder& mesh = works.fabric.at(middle.position, Fabric::Kind::Flat);
  const auto placed = mesh.at(middle);
  // Reaches 2 beyond the half span on either side.
  const float length = 2 * road.halfSpan + 4;
  // surfaceOf puts the road 0.045 under the planned height, so at -0.02 the deck lies 0.025 above
  // the road and still below the rail tops.
  mesh.paint(rgb(0x3c3b3c)).panel({0, -0.02f, 0}, {kRoadWidth + 1, length}, kUp);
  mesh.mirrored([&] { mesh.paint(kWarningYellow).panel({kHalfRoad + 0.6f, -0.02f, 0}, {0.2f, length}, kUp); });
  // Each line covers one half of the road, the right-hand one as seen by a car driving towards the
  // track.
  for (const float side : {-1.f, 1.f}) {
    mesh.paint(kOffWhite).panel({side * kHalfRoad / 2, 0, -side * (road.halfSpan + 8.5f)}, {kHalfRoad - 0.3f, 0.45f},
                                kUp);
  }
}

void addOverbridge(Works& works, const Road& road) {
  const float reach = road.halfSpan + 24;
  const Points path = road.course.sample(road.meetsAt - reach, road.meetsAt + reach, 4);
  MeshBuilder& mesh = works.fabric.at(road.course.pointAt(road.meetsAt), Fabric::Kind::Large);
  const auto keepsPaint = mesh.scope();
  constexpr float kHalfDeck = kStreetHalfWidth + 1.5f;
  // The slab's top is at -0.2, beneath the road surface at -0.045, so the two do not fight.
  mesh.paint(kConcrete).sweep({{-kHalfDeck, -0.2f}, {kHalfDeck, -0.2f}, {kHalfDeck, -1.1f}, {-kHalfDeck, -1.1f}}, path);
  for (const float side : {-1.f, 1.f}) {
    mesh.paint(works.palette.railway, kSatin).sweep(rectOutline({0.3f, 1.7f}, {side * kHalfDeck, 0.2f}), path);
    mesh.paint(kOffWhite).sweep(rectOutline({0.46f, 0.14f}, {side * kHalfDeck, 1.1f}), path);
    // Two piers on each side, at 5.4 and 19 beyond the half span.
    for (const float out : {road.halfSpan + 5.4f, reach - 5}) {
      const auto pier = mesh.at(road.course.poseAt(road.meetsAt + side * out));
      // The pier ends 0.5 below the road, inside the slab that spans -0.2 to -1.1, so no gap opens
      // under the deck.
      mesh.paint(works.palette.masonry)
          .taperedBox({0, -kOverbridgeHeight - 2, 0}, {2 * kHalfDeck, 1.7f}, {2 * kHalfDeck - 1, 1.2f},
                      kOverbridgeHeight + 1.5f);
    }
  }
}

/// The plan's own heights hold near the line; beyond, the road lies on the ground.
Points surfaceOf(const Site& site, const Road& road) {
  Points path;
  for (const float along : stepsAlong(0, road.course.length(), kStep / 2)) {
    const Pose pose = road.course.poseAt(along);
    const bool isPlanned = std::abs(along - road.meetsAt) <= kLevelRoadLength + 8;
    // Beyond the planned stretch, points at the sea or within one step of it are left out.
    if (!isPlanned && site.relief.seaward(onMap(pose.position)) > -kStep) continue;
    // Just under the rail top, so that the rails show through.
    path.push_back(atHeight(onMap(pose.position), isPlanned ? pose.position.y - 0.045f : surfaceHeight(site, pose)));
  }
  return path;
}

void furnishStreet(Works& works, const Course& street) {
  float side = 1;
  for (const float along : spacedAlong(0, street.length(), 28)) {
    // Flipped before use, so lamps alternate from side to side, and the car stands on the same
    // side as the lamp before it.
    side = -side;
    const Pose pose = street.poseAt(along);
    works.props.add(Prop::StreetLamp, 1, pose.at({side * (kStreetHalfWidth - 0.5f), 0, 0}),
                    headingOf(pose.right() * -side));
    // The facing below looks as far as 8 ahead, so a car needs that much street left.
    if (along + 9 > street.length() || !works.random.chance(0.6f)) continue;
    const Vec3 parked = street.beside(along + 6, side * (kHalfRoad - 1));
    // Multiplied by the side, so that cars on opposite sides face opposite ways.
    const Vec3 facing = (street.pointAt(along + 8) - street.pointAt(along + 4)) * side;
    works.props.add(Prop::ParkedCar, works.anyVariant(Prop::ParkedCar), composeMatrix(parked, lookRotation(facing)));
  }
}

}  // namespace

void buildRoads(Works& works) {
  for (const Road& road : works.layout.roads) {
    const Points path = surfaceOf(works.site, road);
    addSurface(works, path);
    paintAndClaim(works, path);
    road.passesOver ? addOverbridge(works, road) : addCrossingDeck(works, road);
    // Room for the barriers, and a clear view of them from the cab.
    works.claims.add(Patch::rectangle(road.course.poseAt(road.meetsAt), {kRoadWidth + 9, 2 * road.halfSpan + 22}));
  }
}

std::vector<Course> layStreet(Works& works, const Points& path) {
  constexpr float kProbeStep = 1.5f;
  // At 1.5 between probes, 24 points are 23 steps, or 34.5; shorter runs are dropped.
  constexpr std::size_t kFewestSteps = 24;
  constexpr float kSteepest = 0.24f;
  const Course course(path);
  // Starts with one empty run, so that back() is valid from the first probe.
  std::vector<Points> runs(1);
  for (const float along : stepsAlong(0, course.length(), kProbeStep)) {
    const Pose pose = course.poseAt(along);
    const bool isOpen = works.claims.isFree(Patch::rectangle(pose, {2 * kStreetHalfWidth, 0.5f})) &&
                        works.isOpen(pose.position, 0.1f) && works.site.slopeAt(pose.position) < kSteepest;
    if (isOpen) {
      runs.back().push_back(atHeight(onMap(pose.position), surfaceHeight(works.site, pose)));
    } else if (!runs.back().empty()) {
      // A new run is opened only after a used one, so a long closed stretch splits the street just
      // once.
      runs.emplace_back();
    }
  }
  std::vector<Course> streets;
  // All probing is over before anything is claimed, so the parts of one path do not block each
  // other.
  for (const Points& run : runs) {
    if (run.size() < kFewestSteps) continue;
    const Course probed(run);
    // The reference holds only until the next emplace_back, so it must not be kept beyond this
    // turn of the loop.
    const Course& street = streets.emplace_back(probed.sample(0, probed.length(), kStep));
    addSurface(works, street.points());
    paintAndClaim(works, street.points());
    // Paint closes the gap to whatever stopped the street, which is mostly another street.
    works.stain(stripsAlong(street.sample(-4, street.length() + 4, kStep), kHalfRoad), Stain::Coat::Surface,
                tarmacOf(works.palette), 1);
    if (isBuiltUp(works.palette)) furnishStreet(works, street);
  }
  return streets;
}

}  // namespace lumbreck
