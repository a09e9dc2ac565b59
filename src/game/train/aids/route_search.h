// Looks ahead along the track network: how far it is to a stop zone, and which way a train is going to run.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "kits/spline/control_point.h"

namespace lumbreck {

class SplineController;

/// Nothing farther along the line than this is searched for.
inline constexpr float MaxRoute = 600;

/// A place on the network and a way to go from it.
struct RoutePlace {
  static RoutePlace of(const SplineController& controller);

  /// Negative for a distance on the spline that lies behind.
  float distanceTo(float other) const { return (other - pos) * signOf(dir); }

  Ref<Spline> spline;
  float pos = 0;
  Direction dir = Direction::Forward;
};

/// The distances to the two ends of a zone.
struct ZoneEnds {
  float a = 0;
  float b = 0;
};

struct ZoneOnSpline {
  Ref<Spline> spline;
  ZoneEnds ends;
};

/// Those of `splines` that run through both ends of a zone.
std::vector<ZoneOnSpline> locateZone(std::span<const Ref<Spline>> splines, Vec3 zoneA, Vec3 zoneB);
/// By the shortest way through the switches as they are set now.
std::optional<ZoneEnds> routeDistances(const RoutePlace& front, std::span<const ZoneOnSpline> zone);
/// For a train that is on no spline.
std::optional<ZoneEnds> straightDistances(Vec3 front, Vec3 forward, Vec3 zoneA, Vec3 zoneB);

/// A stretch of one spline, in the order it is run.
struct RouteSegment {
  RoutePlace from;
  float to = 0;
};

/// Whether the train turns off at a point with a switch, which lies that far along the route.
using SwitchRule = std::function<bool(ControlPoint& point, float routeDistance)>;

std::vector<RouteSegment> walkRoute(RoutePlace from, float longest, const SwitchRule& takes);

}  // namespace lumbreck
