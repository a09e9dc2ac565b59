// The railway between its stations: the track, its poles or masts, its fences, and the areas a level keeps clear.
#include <array>

#include "content/scenery/track.h"
#include "content/scenery/works/works.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// Nothing is planted or built this near to a centre line.
constexpr float kTrackClearance = 3.7f;
// The heights build on one another. The droppers start at the gantry beam at 7.4, pass the
// carrier's 6.8 and stop just above the contact wire at 5.5, so these three must keep their order.
constexpr float kContactWire = 5.5f;
constexpr float kCarrierWire = 6.8f;
constexpr float kGantryHeight = 7.4f;
constexpr float kPoleHeight = 7.2f;
// Gantries and telegraph poles are both spaced by this, and hangerUnder takes half of it as extra
// room for its search.
constexpr float kSpan = 45;

/// A wire seen close up would cross the whole picture, so the outside views keep out of this much room round it.
constexpr float kWireRoom = 0.35f;

// Draws one wire and marks the room round it for the outside views. `sag` is the drop at mid-span:
// the parabola is 0 at both ends, and at t = 0.5 the factor 4 * 0.5 * 0.5 is 1.
void hangWire(Works& works, Vec3 from, Vec3 to, float sag) {
  addWire(works.fabric.at(from, Fabric::Kind::Wire), from, to, sag, 0.013f);
  // In pieces short enough to follow the sag.
  const auto at = [&](float t) { return lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)); };
  // A wire without sag is straight, so a single box covers it. A sag of 0.7 taken in quarters puts
  // the cuts 0, 0.525, 0.7, 0.525 and 0 below the straight line.
  const std::vector<float> cuts = stepsAlong(0, 1, sag > 0 ? 0.25f : 1);
  for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
    const Vec3 start = at(cuts[cut - 1]);
    const Vec3 end = at(cuts[cut]);
    const float half = distance(start, end) / 2;
    // Two equal ends would make the division below a division by zero.
    if (half <= 0) continue;
    // The difference divided by its own length is a unit vector, so the box's z axis runs along
    // the piece and reaches `half` each way from its middle.
    works.outline({(start + end) * 0.5f, lookRotation((end - start) / (2 * half))},
                  {{-kWireRoom, -kWireRoom, -half}, {kWireRoom, kWireRoom, half}});
  }
}

// The search limit and the test are the same number, so a point with no track within 1 counts as
// having none. The spine is tested with this before anything is set beside it.
bool hasTrackAt(const Works& works, Vec3 point) { return works.layout.distanceToTrack(point, 1) < 1; }

bool isInTheOpen(const Layout& layout, Vec3 point) {
  return !layout.isInTunnel(point, 6) && !layout.isOnBridge(point, 6);
}

/// Poles would stand in the way of the views that open and close a run.
bool isAtStation(const Layout& layout, Vec3 point) {
  // Used twice: as how far from the track a point may lie, and as how far the station reaches past
  // each end. A platform from 100 to 300 keeps poles away between 70 and 330.
  constexpr float kApproach = 30;
  return std::ranges::any_of(layout.plan.stations, [&](const StationPlan& station) {
    const auto foot = layout.tracks[station.stretch.track].nearest(point, kApproach);
    return foot && foot->along > station.stretch.from - kApproach && foot->along < station.stretch.to + kApproach;
  });
}

// Only clear areas that lift overhead count. The test is made on the map, so height plays no part,
// and a distance of 0 or less means inside the area or on its edge.
bool isUnderCrane(const Layout& layout, Vec3 point) {
  return std::ranges::any_of(layout.plan.clearAreas, [&](const ClearArea& area) {
    return area.liftsOverhead && Patch::rectangle(area.pose, area.size).distanceTo(onMap(point)) <= 0;
  });
}

/// Wired to the one before it, if there is one.
void addTelegraphPole(Works& works, const Pose& pose, const std::optional<Pose>& last) {
  MeshBuilder& mesh = works.fabric.at(pose.position, Fabric::Kind::Large);
  {
    // The placement lasts to the end of this block. What follows gives world positions through
    // `pose` itself and must not be placed a second time.
    const auto placed = mesh.at(pose);
    // The foot goes 1 below the ground, so that no gap shows on a slope.
    mesh.paint(kTimber.shaded(0.9f)).cone(-kUp, kUp * (kPoleHeight + 0.4f), 0.16f, 0.11f, 5);
    mesh.box(kUp * (kPoleHeight - 0.15f), {1.7f, 0.11f, 0.11f}).box(kUp * (kPoleHeight - 0.8f), {1.3f, 0.11f, 0.11f});
  }
  // Half the upper arm, 1.7 / 2 = 0.85, plus the room that a wire is given.
  works.outline(pose, {{-0.85f - kWireRoom, 0, -kWireRoom}, {0.85f + kWireRoom, kPoleHeight + 0.6f, kWireRoom}});
  // Two pins on the upper arm and one on the lower. These are also the points where the wires are
  // tied, so moving a pin moves its wire on both poles.
  const std::array<Vec3, 3> pins{Vec3(-0.72f, kPoleHeight, 0), Vec3(0.72f, kPoleHeight, 0),
                                 Vec3(0.52f, kPoleHeight - 0.65f, 0)};
  for (const Vec3& pin : pins) {
    works.fabric.at(pose.position, Fabric::Kind::Small)
        .paint(kOffWhite)
        .taperedBox(pose.at(pin - kUp * 0.1f), Vec2(0.11f), Vec2(0.06f), 0.18f);
  }
  // The first pole, and a pole after a gap, has nothing to be wired to.
  if (!last) return;
  const Pose& previous = *last;
  for (const Vec3& pin : pins) hangWire(works, previous.at(pin), pose.at(pin), 0.7f);
}

// Works in two passes: the first decides where a pole can stand, the second draws each pole and
// ties it to its neighbour. The side is drawn once for the whole line, so the wires do not cross
// the track from pole to pole.
void addTelegraphPoles(Works& works) {
  const Course& spine = works.layout.spine;
  const float side = works.random.sign();
  const std::vector<float> places = spacedAlong(0, spine.length(), kSpan);
  // None where a pole is not wanted or has no room, and no wire crosses such a gap.
  std::vector<std::optional<Pose>> poles;
  poles.reserve(places.size());
  for (const float along : places) {
    Pose pose = spine.poseAt(along);
    // Tested at the spine, before the next statement moves `pose` out to the side, so the two must
    // stay in this order.
    const bool isWanted = hasTrackAt(works, pose.position) && isInTheOpen(works.layout, pose.position) &&
                          !isAtStation(works.layout, pose.position);
    pose.position =
        works.site.onGround(pose.at({works.layout.corridorAt(spine, along).outside(side, kPoleMargin + 1.5f), 0, 0}));
    const bool stands = isWanted && works.claims.isFree(Patch::disc(pose.position, 0.8f));
    // A refused place keeps its slot, so that the entry before a pole is its true neighbour. If
    // the second of three places is refused, the third pole finds nothing there and gets no wire,
    // instead of one that is two spans long.
    poles.push_back(stands ? std::optional(pose) : std::nullopt);
  }
  for (std::size_t index = 0; index < poles.size(); ++index) {
    const std::optional<Pose>& pole = poles[index];
    if (pole) addTelegraphPole(works, *pole, index > 0 ? poles[index - 1] : std::nullopt);
  }
}

/// How far across the gantry at `pose` the track passes abreast under it, if it does between `from` and `to`.
std::optional<float> dropperAcross(const Course& track, const Pose& pose, float from, float to) {
  // The search reaches over the whole width of the beam, because the track may pass anywhere under
  // it. A nearest point that is not abreast of the gantry does not count as passing under it.
  const auto foot = track.nearest(pose.position, to - from);
  if (!foot || !foot->isAbreast()) return std::nullopt;
  // The projection on the gantry's right axis is the x in which its masts and beam are drawn.
  const float x = dot(track.pointAt(foot->along) - pose.position, pose.right());
  if (x < from || x > to) return std::nullopt;
  return x;
}

/// Two masts and a lattice beam over all the tracks. A mast that would stand on a platform moves behind its clear
/// strip.
void addGantry(Works& works, float along) {
  const Course& spine = works.layout.spine;
  const Pose pose = spine.poseAt(along);
  const Corridor corridor = works.layout.corridorAt(spine, along);
  // Index 0 is the left mast and index 1 the right one, as x in the gantry's own frame.
  float ends[2] = {};
  for (const int end : {0, 1}) {
    const float side = end == 0 ? -1 : 1;
    // Besides answering, this stores the place it tried in `ends`, so the last margin tried is the
    // one the mast gets.
    const auto isFreeAt = [&](float margin) {
      ends[end] = corridor.outside(side, margin);
      return works.claims.isFree(Patch::disc(pose.at({ends[end], 0, 0}), 0.3f));
    };
    // The place beside the corridor is tried first, then the one behind a platform. If one side
    // has neither, the whole gantry is dropped; nothing has been drawn by then, so no lone mast is
    // left.
    if (!isFreeAt(kPoleMargin) && !isFreeAt(kPlatformEdge + kPlatformWidth + 1.2f)) return;
  }
  MeshBuilder& mesh = works.fabric.at(pose.position, Fabric::Kind::Large);
  MeshBuilder& lattice = works.fabric.at(pose.position, Fabric::Kind::Small);
  const auto placed = mesh.at(pose);
  const auto alsoPlaced = lattice.at(pose);
  mesh.paint(kGalvanised.shaded(0.85f));
  lattice.paint(kGalvanised.shaded(0.85f));
  for (const float x : ends) {
    // Starts 2 below the track and is 7.4 + 2.7 = 10.1 high, so its top is at 8.1, just above the
    // upper rod of the beam at 7.95.
    mesh.taperedBox({x, -2, 0}, Vec2(0.34f), Vec2(0.22f), kGantryHeight + 2.7f);
    // Half the mast's foot, 0.34 / 2, plus the room that a wire is given.
    const float room = 0.17f + kWireRoom;
    works.outline(pose, {{x - room, -2, -room}, {x + room, kGantryHeight + 0.7f, room}});
  }
  for (const float y : {kGantryHeight, kGantryHeight + 0.55f}) mesh.rod({ends[0], y, 0}, {ends[1], y, 0}, 0.07f, 3);
  const std::vector<float> nodes = stepsAlong(ends[0], ends[1], 0.9f);
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    // The bars zigzag between the two rods. For i = 1 the bar goes from the upper to the lower,
    // for i = 2 from the lower to the upper, so each begins where the last one ended.
    lattice.rod({nodes[i - 1], kGantryHeight + 0.55f * (i % 2), 0}, {nodes[i], kGantryHeight + 0.55f * (1 - i % 2), 0},
                0.035f, 3);
  }
  for (const Course& track : works.layout.tracks) {
    const std::optional<float> found = dropperAcross(track, pose, ends[0], ends[1]);
    if (!found) continue;
    const float x = *found;
    // The dropper hangs 0.7 to the right of the track, and two short arms reach back from it to
    // the wires right over the track.
    lattice.paint(kIron).rod({x + 0.7f, kGantryHeight, 0}, {x + 0.7f, kContactWire + 0.3f, 0}, 0.04f, 3);
    lattice.rod({x + 0.7f, kContactWire + 0.35f, 0}, {x, kContactWire, 0}, 0.03f, 3)
        .rod({x + 0.7f, kCarrierWire, 0}, {x, kCarrierWire, 0}, 0.03f, 3);
  }
}

/// Where `track` passes under the gantry at `along`, if it does.
std::optional<Vec3> hangerUnder(const Layout& layout, const Course& track, float along) {
  // Tunnels and bridges do not end the wires here, as they do the gantries in addCatenary; only a
  // crane does.
  const Corridor corridor = layout.corridorAt(layout.spine, along);
  // Measured from the corridor's middle and not from the spine, since the tracks need not lie
  // evenly on both sides of the spine.
  const auto foot = track.nearest(layout.spine.beside(along, corridor.middle()), corridor.halfWidth() + kSpan / 2);
  if (!foot || std::abs(foot->lateral) >= corridor.halfWidth() + 1) return std::nullopt;
  // No hanger here means no wire on the span before or after, so the crane's area stays open
  // above.
  if (isUnderCrane(layout, layout.spine.pointAt(along))) return std::nullopt;
  return track.pointAt(foot->along);
}

/// The contact and carrier wires between two gantries, if the track passes under both.
void hangCatenary(Works& works, const std::optional<Vec3>& from, const std::optional<Vec3>& to) {
  // One missing hanger leaves out both spans that would end at it.
  if (!from || !to) return;
  // The contact wire is straight. The carrier sags 0.9 from 6.8, so at mid-span it is at 5.9,
  // still 0.4 above the contact wire.
  hangWire(works, *from + kUp * kContactWire, *to + kUp * kContactWire, 0);
  hangWire(works, *from + kUp * kCarrierWire, *to + kUp * kCarrierWire, 0.9f);
}

void addCatenary(Works& works) {
  const Layout& layout = works.layout;
  // The same places serve the gantries and the hangers of every track, which is why the wires meet
  // the arms.
  const std::vector<float> gantries = spacedAlong(0, layout.spine.length(), kSpan);
  for (const float along : gantries) {
    const Vec3 point = layout.spine.pointAt(along);
    if (hasTrackAt(works, point) && isInTheOpen(layout, point) && !isUnderCrane(layout, point)) addGantry(works, along);
  }
  // Each track's wires hang from where it passes under the gantries.
  for (const Course& track : layout.tracks) {
    std::vector<std::optional<Vec3>> hangers;
    hangers.reserve(gantries.size());
    for (const float along : gantries) hangers.push_back(hangerUnder(layout, track, along));
    for (std::size_t index = 1; index < hangers.size(); ++index)
      hangCatenary(works, hangers[index - 1], hangers[index]);
  }
}

// Empty for the other landscapes, where the verge is left unfenced.
std::optional<Prop> boundaryOf(Landscape landscape) {
  switch (landscape) {
    case Landscape::Farmland:
    case Landscape::Snow:
    case Landscape::Suburb: return Prop::Fence;
    case Landscape::City: return Prop::Wall;
    default: return std::nullopt;
  }
}

/// A fence or a wall from the last post, if it stood and the landscape has such a boundary.
void addBoundary(Works& works, const std::optional<Prop>& boundary, const std::optional<Vec3>& last, Vec3 post) {
  // addVerges empties `last` wherever the line is not wanted, so no fence or wall spans a tunnel
  // or a bridge.
  if (boundary && last) works.enclose(*boundary, {*last, post}, 0, 2 * kRunLength);
}

/// The railway's own strip of land: wild grass, fenced where people live, with relay cabinets here and there.
void addVerges(Works& works) {
  const Course& spine = works.layout.spine;
  const std::optional<Prop> boundary = boundaryOf(works.palette.landscape);
  for (const float side : {-1.f, 1.f}) {
    std::optional<Vec3> last;
    for (const float along : stepsAlong(0, spine.length(), kRunLength - 0.1f)) {
      const Corridor corridor = works.layout.corridorAt(spine, along);
      const Vec3 post = spine.beside(along, corridor.outside(side, kFenceMargin));
      const bool isWanted = hasTrackAt(works, spine.pointAt(along)) && isInTheOpen(works.layout, spine.pointAt(along));
      if (isWanted) addBoundary(works, boundary, last, post);
      last = isWanted ? std::optional(post) : std::nullopt;
      // The chance is drawn only where the verge is wanted, so a change to that test shifts every
      // later draw from works.random.
      if (isWanted && works.random.chance(0.025f)) {
        works.erect(Prop::Cabinet, spine.beside(along, corridor.outside(side, 4.9f)),
                    headingOf(spine.poseAt(along).right() * -side));
      }
    }
  }
}

// The area's size.y runs along z in this frame, and the slabs lie at its height 0.
void addYard(Works& works, const ClearArea& area) {
  MeshBuilder& mesh = works.fabric.at(area.pose.position, Fabric::Kind::Flat);
  const auto placed = mesh.at(area.pose);
  const std::vector<float> xs = stepsAlong(-area.size.x / 2, area.size.x / 2, 7);
  const std::vector<float> zs = stepsAlong(-area.size.y / 2, area.size.y / 2, 7);
  for (std::size_t row = 1; row < zs.size(); ++row) {
    for (std::size_t column = 1; column < xs.size(); ++column) {
      const Vec3 low(xs[column - 1], 0, zs[row - 1]);
      const Vec3 high(xs[column], 0, zs[row]);
      // Each slab is 0.08 smaller than its cell, which leaves a joint through which the darker
      // base shows.
      mesh.paint(kConcrete.shaded(works.random.range(0.9f, 1)))
          .panel((low + high) * 0.5f, onMap(high - low) - 0.08f, kUp);
    }
  }
  // Rises 0.96 from -1 and so ends at -0.04, just under the slabs, where the two surfaces cannot
  // flicker. The foot is wider than the top, which gives it sloping sides.
  mesh.paint(kConcrete.shaded(0.62f)).taperedBox(-kUp, area.size + 3.f, area.size + 0.3f, 0.96f);
  // The box is 1 thick with its centre at -0.5, so its top is level with the slabs.
  works.root.addChild("Yard", area.pose.position, area.pose.rotation)
      .add<BoxCollider>(Vec3(area.size.x, 1, area.size.y), kUp * -0.5f);
}

}  // namespace

// Every clear area is claimed, paved or not, and fields are kept off it; only the paved ones get a
// surface.
void buildClearAreas(Works& works) {
  for (const ClearArea& area : works.layout.plan.clearAreas) {
    const Patch patch = Patch::rectangle(area.pose, area.size);
    works.claims.add(patch);
    // A copy, so that the wide margin of 14 holds for fields alone and the claim keeps its real
    // size.
    Patch surroundings = patch;
    surroundings.radius = 14;
    works.keepFieldsOff({surroundings});
    if (area.ground != ClearArea::Ground::Paved) continue;
    works.stains.push_back({patch, Stain::Coat::Surface, kConcrete.shaded(0.92f), 3});
    addYard(works, area);
  }
}

void claimTracks(Works& works) {
  const Layout& layout = works.layout;
  for (const Course& track : layout.tracks) {
    const std::vector<float> ends = stepsAlong(0, track.length(), 10);
    for (std::size_t i = 1; i < ends.size(); ++i) {
      const Vec3 from = track.pointAt(ends[i - 1]);
      const Vec3 to = track.pointAt(ends[i]);
      const Vec3 middle = (from + to) * 0.5f;
      // Inside a tunnel the ground above belongs to the hill, so it is neither claimed nor
      // stained.
      if (layout.isInTunnel(middle, -6)) continue;
      works.claims.add(Patch::strip(from, to, kTrackClearance));
      // On a bridge the room is still claimed, but the ground below shows no trace of ballast.
      // This test must therefore come after the claim.
      if (layout.isOnBridge(middle, -6)) continue;
      works.stains.push_back({Patch::strip(from, to, kFenceMargin + 1.5f), Stain::Coat::Wild, kWhite, 2});
      works.stains.push_back({Patch::strip(from, to, 3.4f), Stain::Coat::Surface,
                              lerp(works.palette.soil, works.palette.ballast, 0.3f).withAlpha(0.9f), 2.4f});
    }
  }
}

void buildLine(Works& works) {
  addTracks(works.root, works.layout.tracks, {.landscape = works.palette.landscape});
  // A line has either catenary or telegraph poles, not both.
  works.palette.electrified ? addCatenary(works) : addTelegraphPoles(works);
  addVerges(works);
}

}  // namespace lumbreck
