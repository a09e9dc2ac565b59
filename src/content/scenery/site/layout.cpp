/*
 * Works a plan out into courses, each step building on the ones before. Tracks come first, with
 * extra pieces that run on past their ends, then the spine along the main line, which is track 0.
 * Bridges and tunnels are measured from the tracks that run abreast, every bridge gets a river
 * across it, and roads come last. Rivers and roads wander outward from the line and stop short of
 * tracks and of rivers already laid, so the order in the constructor decides what gives way to
 * what.
 */
#include "content/scenery/site/layout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/noise.h"

namespace lumbreck {
namespace {

/// Tracks no further apart than this share a corridor.
constexpr float kCorridorGap = 11;
// Measured from the lowest point of any track, the run-on pieces included.
constexpr float kSeaBelowRail = 4;

/// The line beyond the end at `along`. It bends, so that its own end is hidden; all ends bend toward the same side of
/// the map about the same point, so that parallel tracks stay apart.
std::vector<Vec3> runOn(const Course& track, float along, const Course& mainLine, std::uint32_t seed) {
  constexpr float kStraight = 140;
  constexpr float kRadius = 420;
  constexpr float kBendDegrees = 55;
  const float outward = along > 0 ? 1 : -1;
  const Pose end = track.poseAt(along);
  // Depends only on the seed and on which end it is, so all tracks choose the same side there.
  const float side = hashUnit(0, along > 0, seed) < 0.5f ? -1 : 1;
  const auto foot = mainLine.nearest(end.position, 60);
  // A track 5 to the right of the main line that bends right gets a radius of 415, which puts its
  // centre at 420 from the main line, like the main line's own. A track with no main line within
  // 60 keeps the full radius.
  const float radius = kRadius - (foot ? foot->lateral * side : 0);
  std::vector<Vec3> points{end.position};
  // The first angle, 0, ends the straight. On the main line, the last lies about 484 ahead of the
  // end and 179 to the side.
  for (const float angle : stepsAlong(0, kBendDegrees, 1)) {
    points.push_back(
        end.at({side * radius * (1 - cosDegrees(angle)), 0, outward * (kStraight + radius * sinDegrees(angle))}));
  }
  return points;
}

std::vector<Course> tracksOf(const SceneryPlan& plan) {
  if (plan.tracks.empty()) throw std::invalid_argument("A scenery plan needs a track");
  std::vector<Course> tracks;
  tracks.reserve(plan.tracks.size());
  // The plan's tracks all go in before any run-on piece, so that a track's number in the plan is
  // also its index here.
  for (const TrackPlan& track : plan.tracks) tracks.emplace_back(simplified(track.points, 0.004f));
  for (std::size_t i = 0; i < plan.tracks.size(); ++i) {
    if (plan.tracks[i].runsOnBefore) tracks.emplace_back(runOn(tracks[i], 0, tracks[0], plan.seed));
    if (plan.tracks[i].runsOnAfter) tracks.emplace_back(runOn(tracks[i], tracks[i].length(), tracks[0], plan.seed));
  }
  return tracks;
}

/// Where the line itself stops, the spine goes on all the same, so that towns and woods close round the end.
Course spineOf(const Course& mainLine, std::uint32_t seed) {
  std::vector<Vec3> points = runOn(mainLine, 0, mainLine, seed);
  // Points run outward from the end, so the piece before the start is turned round to lead into
  // the main line.
  std::reverse(points.begin(), points.end());
  points.insert(points.end(), mainLine.points().begin(), mainLine.points().end());
  const std::vector<Vec3> after = runOn(mainLine, mainLine.length(), mainLine, seed);
  points.insert(points.end(), after.begin(), after.end());
  return Course(simplified(points, 0.05f));
}

float lowestRail(const std::vector<Course>& tracks) {
  float lowest = kInfinity;
  for (const Course& track : tracks) {
    for (const Vec3& point : track.points()) lowest = std::min(lowest, point.y);
  }
  return lowest;
}

bool anyHolds(const std::vector<Passage>& passages, Vec3 point, float beyondEnds) {
  return std::any_of(passages.begin(), passages.end(),
                     [&](const Passage& passage) { return passage.holds(point, 2, beyondEnds); });
}

}  // namespace

bool Passage::holds(Vec3 point, float margin, float beyondEnds) const {
  // A point beyond an end has its foot at that end, so the search must reach that much further. A
  // negative `beyondEnds` shortens the passage and leaves the search as it is.
  const auto foot = course.nearest(point, halfWidth + margin + std::max(beyondEnds, 0.f));
  if (!foot || std::abs(foot->lateral) > halfWidth + margin) return false;
  const Pose pose = course.poseAt(foot->along);
  // The foot stops at the ends of the course, and the part of the offset along the track restores
  // the rest. On a course of 100, a point 7 past the end comes out at 107, which is held with a
  // `beyondEnds` of 10 but not with 0.
  const float along = foot->along + dot(point - pose.position, pose.forward());
  return along > -beyondEnds && along < course.length() + beyondEnds;
}

Layout::Layout(SceneryPlan sceneryPlan)
    : plan(std::move(sceneryPlan)),
      palette(paletteOf(plan.landscape, plan.seed)),
      tracks(tracksOf(plan)),
      spine(spineOf(tracks[0], plan.seed)) {
  // Set before the rivers, which take their height from it.
  if (plan.landscape == Landscape::Port) seaLevel = lowestRail(tracks) - kSeaBelowRail;
  for (const Stretch& stretch : plan.bridges) bridges.push_back(passageOf(stretch));
  for (const Stretch& stretch : plan.tunnels) tunnels.push_back(passageOf(stretch));
  // Rivers come before roads, so that roads stop short of them.
  for (const Passage& bridge : bridges) addRiver(bridge);
  for (const RoadPlan& road : plan.crossings) addRoad(road, false);
  for (const RoadPlan& road : plan.overbridges) addRoad(road, true);
}

Corridor Layout::corridorAt(const Course& track, float along) const {
  const Pose pose = track.poseAt(along);
  std::vector<float> offsets;
  for (const Course& other : tracks) {
    const auto foot = other.nearest(pose.position, 6 * kCorridorGap);
    if (!foot || !foot->isAbreast()) continue;
    offsets.push_back(dot(other.pointAt(foot->along) - pose.position, pose.right()));
  }
  // Nearest first, so that the corridor grows outward track by track. Offsets of 0, 4.5, 14 and 30
  // give a right side of 14: 14 is within 11 of 4.5 but would be refused if it were tried before
  // it, and 30 is too far from 14.
  std::sort(offsets.begin(), offsets.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
  Corridor corridor;
  for (const float offset : offsets) {
    if (offset < corridor.left - kCorridorGap || offset > corridor.right + kCorridorGap) continue;
    corridor = {std::min(corridor.left, offset), std::max(corridor.right, offset)};
  }
  return corridor;
}

float Layout::distanceToTrack(Vec3 point, float within) const {
  for (const Course& track : tracks) {
    // Each hit narrows the search for the tracks that follow. With no hit, `within` comes back
    // unchanged.
    if (const auto foot = track.nearest(point, within)) within = foot->distance;
  }
  return within;
}

bool Layout::isInTunnel(Vec3 point, float beyondEnds) const { return anyHolds(tunnels, point, beyondEnds); }

bool Layout::isOnBridge(Vec3 point, float beyondEnds) const { return anyHolds(bridges, point, beyondEnds); }

Passage Layout::passageOf(const Stretch& stretch) const {
  const Course& track = tracks.at(stretch.track);
  Corridor widest;
  // Takes the widest corridor met anywhere in the stretch, so that tracks which join or leave
  // halfway still fit. Corridors of −4 to 0 and −4 to 5 give a middle of 0.5 and a half width of
  // 4.5 for the whole passage.
  for (const float along : stepsAlong(stretch.from, stretch.to, 10)) {
    const Corridor corridor = corridorAt(track, along);
    widest = {std::min(widest.left, corridor.left), std::max(widest.right, corridor.right)};
  }
  return {Course(track.sample(stretch.from, stretch.to, 5, widest.middle())), widest.halfWidth()};
}

/// A line through `middle` from its left to its right. It runs straight at first, then wanders by up to `bend` degrees,
/// and stops short of any other track or river.
std::vector<Vec3> Layout::wanderAcross(const Pose& middle, float straight, float reach, float bend) const {
  constexpr float kStep = 10;
  constexpr float kClearance = 55;
  const auto isBlocked = [&](Vec3 point) {
    return distanceToTrack(point, kClearance) < kClearance ||
           std::any_of(rivers.begin(), rivers.end(), [&](const River& river) {
             return river.course.nearest(point, river.halfWidth + kClearance).has_value();
           });
  };
  std::vector<Vec3> points;
  for (const float side : {-1.f, 1.f}) {
    // Does nothing on the first side. On the second it turns the left half round, so that the
    // points run from the far left through the middle to the far right.
    std::reverse(points.begin(), points.end());
    Vec3 point = middle.position;
    // Near the middle, the tracks being crossed are themselves within the clearance, so blocking
    // counts only further out.
    for (float gone = 0; gone <= reach && (gone <= kLevelRoadLength + kStep || !isBlocked(point)); gone += kStep) {
      points.push_back(point);
      const float turn =
          smoothNoise(onMap(point) / 130.f, plan.seed + 5) * bend * smoothStep(straight, straight + 80, gone);
      // The turn is applied to the same starting direction at each step and does not add up, so
      // the line cannot curl back on itself.
      point += axisAngle(kUp, turn) * middle.right() * (side * kStep);
    }
  }
  return points;
}

void Layout::addRoad(const RoadPlan& road, bool passesOver) {
  const Course& track = tracks.at(road.track);
  const Corridor corridor = corridorAt(track, road.at);
  const Pose meeting = track.poseAt(road.at);
  const Vec3 middle = meeting.at({corridor.middle(), 0, 0});
  constexpr float kReach = 520;
  std::vector<Vec3> points = wanderAcross(meeting, kLevelRoadLength, kReach, 40);
  for (Vec3& point : points) {
    // Distance outside the outermost track, so that wide corridors get a longer deck. The full
    // height is kept up to 12 out and is gone at `kLevelRoadLength` + 10.
    const float out = distance(onMap(point), onMap(middle)) - corridor.halfWidth();
    if (passesOver) point.y += kOverbridgeHeight * smoothStep(kLevelRoadLength + 10, 12, out);
  }
  const Course course(points);
  roads.push_back({course, course.nearest(middle).along, corridor.halfWidth(), passesOver});
}

void Layout::addRiver(const Passage& bridge) {
  Pose middle = bridge.course.poseAt(bridge.course.length() / 2);
  // A creek lies just under the sea that it opens into, so that the two surfaces never fight.
  middle.position.y = seaLevel ? *seaLevel - 0.25f : middle.position.y - kRiverBelowRail;
  // Leaves 20 under each end of the bridge for the banks: a bridge of 100 gives 30, and one of 50
  // gets the least, 9.
  const float halfWidth = std::max(bridge.course.length() / 2 - 20, 9.f);
  // The course is worked out before the river joins the list, so a river is not blocked by itself.
  rivers.push_back({Course(wanderAcross(middle, 20, 620, 50)), halfWidth});
}

}  // namespace lumbreck
