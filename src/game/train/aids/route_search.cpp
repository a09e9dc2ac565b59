/*
 * Answers two questions about the track network from a place and a direction. routeDistances
 * searches outward from the front, nearest entry first, until it reaches a spline that locateZone
 * found beside the zone. walkRoute follows one single way instead and asks its caller at switches
 * whether the train turns off. Both use the signed distances of RoutePlace::distanceTo, positive
 * ahead and negative behind, and both have a length limit and a step limit, so looped track cannot
 * hold them.
 */
#include "game/train/aids/route_search.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kFarthestFromZone = 4;
constexpr int kMostSearchSteps = 256;
/// How far a zone may lie behind the front on its own spline, and behind the entry to another.
constexpr float kOverrunStillMeasured = 60;
constexpr float kEntrySlack = 1;
/// A point nearer than this is the one just passed.
constexpr float kJustPassed = 0.05f;
constexpr float kSplineEndSlack = 0.5f;
constexpr float kShortestSegment = 0.01f;
constexpr int kMostCrossings = 12;

// The cost is the way from the front to this place. The start node is where the train stands, and
// there zoneFrom also accepts a zone that has been overrun.
struct RouteNode {
  RoutePlace place;
  float cost = 0;
  bool start = false;
};

std::optional<float> distanceBeside(const Spline& spline, Vec3 point) {
  const float parameter = spline.nearestParameter(point);
  if (parameter < 0 || distance(spline.position(parameter), point) > kFarthestFromZone) return std::nullopt;
  return spline.distanceAt(parameter);
}

/// Only those that a train would really take: none turns back.
std::vector<RoutePlace> waysOn(const ControlPoint& point, Direction dir) {
  std::vector<RoutePlace> ways;
  for (const SplineConnection::Exit& exit : point.connection()->exits(point, dir)) {
    ways.push_back({exit.point->spline(), exit.point->distance(), exit.direction});
  }
  return ways;
}

// Rounding makes places that differ by a fraction count as one: 11.6 and 12.4 both become 12. The
// same spot run the other way is a different place.
bool isSamePlace(const RoutePlace& a, const RoutePlace& b) {
  return a.spline == b.spline && a.dir == b.dir && roundHalfToEven(a.pos) == roundHalfToEven(b.pos);
}

std::optional<ZoneEnds> zoneFrom(const RouteNode& node, std::span<const ZoneOnSpline> zone) {
  const auto found = std::ranges::find(zone, node.place.spline, &ZoneOnSpline::spline);
  if (found == zone.end()) return std::nullopt;
  const float a = node.place.distanceTo(found->ends.a);
  const float b = node.place.distanceTo(found->ends.b);
  // With the front at 130 going forward and a zone from 100 to 120, the start node gives -30 and
  // -10. A spline entered at 50 after 80 of route, with the zone at 60 to 70, gives 90 and 100.
  const bool inReach = node.start ? std::max(a, b) > -kOverrunStillMeasured : std::min(a, b) >= -kEntrySlack;
  return inReach ? std::optional(ZoneEnds{node.cost + a, node.cost + b}) : std::nullopt;
}

void expand(const RouteNode& node, std::vector<RouteNode>& open) {
  for (const Ref<ControlPoint>& point : node.place.spline->points()) {
    if (!point->connection()) continue;
    const float ahead = node.place.distanceTo(point->distance());
    if (ahead <= kJustPassed || node.cost + ahead > MaxRoute) continue;
    const Ref<JunctionSwitch> junction = point->object().get<JunctionSwitch>();
    if (junction && !junction->useJunction) continue;
    for (const RoutePlace& way : waysOn(*point, node.place.dir)) open.push_back({way, node.cost + ahead});
  }
}

bool isAtEnd(const ControlPoint& point, const RoutePlace& from) {
  const float rest = from.dir == Direction::Forward ? from.spline->length() - point.distance() : point.distance();
  return rest <= kSplineEndSlack;
}

Ref<ControlPoint> nextTurnOff(const RoutePlace& from, float walked, float longest, const SwitchRule& takes) {
  const std::vector<Ref<ControlPoint>>& points = from.spline->points();
  for (std::size_t rank = 0; rank < points.size(); ++rank) {
    // Going backward, the points are read from last to first. The break below needs them in
    // running order, so the spline must list them by rising distance.
    const Ref<ControlPoint> point = points[from.dir == Direction::Forward ? rank : points.size() - 1 - rank];
    if (!point || !point->connection()) continue;
    const float ahead = from.distanceTo(point->distance());
    if (ahead <= kJustPassed) continue;
    if (walked + ahead > longest) break;
    // A connected point without a switch is followed only within 0.5 of the spline's end.
    if (point->object().get<JunctionSwitch>() ? takes(*point, walked + ahead) : isAtEnd(*point, from)) return point;
  }
  return {};
}

}  // namespace

RoutePlace RoutePlace::of(const SplineController& controller) {
  return {controller.spline(), controller.distance(), controller.direction};
}

std::vector<ZoneOnSpline> locateZone(std::span<const Ref<Spline>> splines, Vec3 zoneA, Vec3 zoneB) {
  std::vector<ZoneOnSpline> found;
  for (const Ref<Spline>& spline : splines) {
    if (spline->length() <= 0) continue;
    const std::optional<float> a = distanceBeside(*spline, zoneA);
    const std::optional<float> b = distanceBeside(*spline, zoneB);
    if (a && b) found.push_back({spline, {*a, *b}});
  }
  return found;
}

std::optional<ZoneEnds> routeDistances(const RoutePlace& front, std::span<const ZoneOnSpline> zone) {
  std::vector<RouteNode> open{{front, 0, true}};
  std::vector<RoutePlace> seen;
  for (int step = 0; step < kMostSearchSteps && !open.empty(); ++step) {
    const auto cheapest = std::ranges::min_element(open, {}, &RouteNode::cost);
    // Copied before the erase, which invalidates the iterator. The cheapest node comes first, so a
    // place seen before is dropped below, and a ring of track is not searched again and again.
    const RouteNode node = *cheapest;
    open.erase(cheapest);
    if (std::ranges::any_of(seen, [&](const RoutePlace& place) { return isSamePlace(place, node.place); })) continue;
    seen.push_back(node.place);
    if (const std::optional<ZoneEnds> ends = zoneFrom(node, zone)) return ends;
    expand(node, open);
  }
  return std::nullopt;
}

std::optional<ZoneEnds> straightDistances(Vec3 front, Vec3 forward, Vec3 zoneA, Vec3 zoneB) {
  // The sign tells ahead from behind, but the size is the whole horizontal distance, not its part
  // along forward: 3 ahead and 4 aside make 5.
  const auto distanceTo = [&](Vec3 point) {
    const Vec3 offset = flattened(point - front);
    return dot(offset, forward) < 0 ? -length(offset) : length(offset);
  };
  const ZoneEnds ends{distanceTo(zoneA), distanceTo(zoneB)};
  return std::min(std::abs(ends.a), std::abs(ends.b)) < MaxRoute ? std::optional(ends) : std::nullopt;
}

std::vector<RouteSegment> walkRoute(RoutePlace from, float longest, const SwitchRule& takes) {
  std::vector<RouteSegment> segments;
  float walked = 0;
  for (int crossings = 0; crossings < kMostCrossings && walked < longest - kShortestSegment; ++crossings) {
    const Ref<ControlPoint> turnOff = nextTurnOff(from, walked, longest, takes);
    if (!turnOff) {
      // What is left of the length is cut at the spline's end: going backward from 30 with 50 left
      // gives -20, which becomes 0.
      const float end = std::clamp(from.pos + (longest - walked) * signOf(from.dir), 0.f, from.spline->length());
      if (std::abs(end - from.pos) > kShortestSegment) segments.push_back({from, end});
      break;
    }
    // Recorded before the exits are checked, so a turn-off that leads nowhere still ends the route
    // with the stretch up to it.
    segments.push_back({from, turnOff->distance()});
    const std::vector<RoutePlace> ways = waysOn(*turnOff, from.dir);
    if (ways.empty()) break;
    walked += from.distanceTo(turnOff->distance());
    from = ways.front();
  }
  return segments;
}

}  // namespace lumbreck
