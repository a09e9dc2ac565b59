/*
 * Lists the strips of ground that a layout needs levelled and shapes a height grid to fit them.
 * `earthworksFor` gathers paths at finished ground height, and `applyTo` works in two passes: it
 * finds the nearest path for each grid point, then moves the height towards that path's level.
 * Each earthwork starts from the heights left by those before it, so the order of the list decides
 * which one prevails where they overlap.
 */
#include "content/scenery/site/earthworks.h"

#include "content/scenery/site/patch.h"

namespace lumbreck {
namespace {

/// Slopes steepen as they go, so that any height is met within this distance.
constexpr float kSlopeReach = 48;
// Added to the slope for each metre out: from a slope of 0.5, the ground may differ from the path
// by 10 * (0.5 + 0.2) = 7 at 10 metres.
constexpr float kSteepening = 0.02f;

struct NearestPath {
  float squaredDistance = kInfinity;
  float level = 0;
  bool isBeyondEnd = false;
};

/// `value` held within ±limit, with a rounded shoulder.
float softlyLimited(float value, float limit) {
  // On the level strip the limit is 0, which would divide by zero below; returning 0 puts the
  // ground exactly at the path's level.
  if (limit <= 0) return 0;
  // Small values pass almost unchanged and large ones approach the limit: with a limit of 10, 3
  // stays about 2.99 and 10 becomes about 8.4.
  return value / std::sqrt(std::sqrt(1 + square(square(value / limit))));
}

void markNearest(Grid<NearestPath>& nearest, const std::vector<Vec3>& path, std::size_t segment, const Rect& area) {
  const Vec3 from = path[segment];
  const Vec3 to = path[segment + 1];
  const Vec2 run = onMap(to - from);
  const Vec2 perMetre = run / std::max(lengthSquared(run), 1e-6f);
  nearest.forEachIn(area, [&](NearestPath& best, Vec2 point) {
    const Vec2 offset = point - onMap(from);
    const float t = dot(offset, perMetre);
    const float squared = lengthSquared(offset - run * clamp01(t));
    if (squared >= best.squaredDistance) return;
    // Being past an end counts only at the first and last segments of a path; at an inner joint
    // the next segment carries on.
    best = {squared, lerp(from.y, to.y, t), (t < 0 && segment == 0) || (t > 1 && segment + 2 == path.size())};
  });
}

std::vector<Vec3> pathOf(const Course& course, float from, float to, float lateral, float up) {
  return simplified(course.sample(from, to, 4, lateral, up), 0.1f);
}

/// The ground under every track, but for bridges and tunnels. It ends short of a bridge, whose abutment stands in the
/// round end of the bank.
Earthwork formationOf(const Layout& layout) {
  Earthwork formation{.halfWidth = kFormationHalfWidth, .slope = 0.5f};
  for (const Course& track : layout.tracks) {
    std::vector<Vec3> run;
    const auto endRun = [&] {
      // A single point makes no segment, so such a run is dropped.
      if (run.size() > 1) formation.paths.push_back(simplified(run, 0.1f));
      run.clear();
    };
    for (const Vec3& point : track.sample(0, track.length(), 3, 0, -kGroundBelowRail)) {
      if (layout.isOnBridge(point, 2) || layout.isInTunnel(point, -kPortalDepth)) {
        endRun();
      } else {
        run.push_back(point);
      }
    }
    endRun();
  }
  return formation;
}

Earthwork levelled(const ClearArea& area) {
  const float narrow = std::min(area.size.x, area.size.y);
  // The path follows the middle of the longer side. An area of 40 by 100 gets a path of 100 with a
  // half width of 26, so its corners, 20 from the path's ends, lie well within the level ground.
  const Vec3 half = area.size.x > area.size.y ? Vec3(area.size.x / 2, 0, 0) : Vec3(0, 0, area.size.y / 2);
  const Vec3 under(0, area.ground == ClearArea::Ground::Paved ? -0.15f : 0, 0);
  return {{{area.pose.at(under - half), area.pose.at(under + half)}}, narrow / 2 + 6, 0.35f};
}

void addRoadBanks(std::vector<Earthwork>& earthworks, const Road& road) {
  const float reach = kLevelRoadLength + 10;
  // A level crossing has no gap, so its two paths meet at the track. With a half span of 8, an
  // overbridge leaves 30 free on either side and its banks run from there to 100.
  const float gap = road.passesOver ? road.halfSpan + 22 : 0;
  earthworks.push_back({{pathOf(road.course, road.meetsAt - reach, road.meetsAt - gap, 0, -0.25f),
                         pathOf(road.course, road.meetsAt + gap, road.meetsAt + reach, 0, -0.25f)},
                        kRoadWidth / 2 + 3,
                        road.passesOver ? 0.4f : 0.12f});
}

}  // namespace

void Earthwork::applyTo(Grid<float>& heights) const {
  const float reach = halfWidth + kSlopeReach;
  Grid<NearestPath> nearest;
  for (const std::vector<Vec3>& path : paths) {
    for (std::size_t segment = 0; segment + 1 < path.size(); ++segment) {
      const Rect area = Patch::strip(path[segment], path[segment + 1], reach).bounds();
      if (!area.overlaps(heights.area())) continue;
      // The grid is made only once a segment comes near, so an earthwork outside this area leaves
      // the heights as they are.
      if (nearest.rows() == 0) nearest = Grid<NearestPath>(heights.area(), heights.spacing());
      markNearest(nearest, path, segment, area);
    }
  }
  for (int row = 0; row < nearest.rows(); ++row) {
    for (int column = 0; column < nearest.columns(); ++column) {
      const NearestPath& path = nearest.at(column, row);
      // The marked areas are bounding rectangles, so some of their points lie out of reach, and
      // unmarked points are still at infinity.
      if (path.squaredDistance > square(reach) || (kind == Kind::Cover && path.isBeyondEnd)) continue;
      const float out = std::max(std::sqrt(path.squaredDistance) - halfWidth, 0.f);
      const float leeway = out * (slope + out * kSteepening);
      float& height = heights.at(column, row);
      if (kind == Kind::Cover) {
        height = std::max(height, path.level - leeway);
      } else if (kind == Kind::CutAndBank || height > path.level) {
        // With the path at 10, natural ground at 20 and a leeway of 7, the height becomes about
        // 16.6.
        height = path.level + softlyLimited(height - path.level, leeway);
      }
    }
  }
}

std::vector<Earthwork> earthworksFor(const Layout& layout) {
  std::vector<Earthwork> earthworks;
  for (const River& river : layout.rivers) {
    const float length = river.course.length();
    // Inland, a flood plain holds the river in even where the land lies lower.
    if (!layout.seaLevel)
      earthworks.push_back({{pathOf(river.course, 0, length, 0, 1.2f)}, river.halfWidth + 14, 0.1f});
    // The bed is cut after the flood plain is laid, which would otherwise fill it in again.
    earthworks.push_back(
        {{pathOf(river.course, 0, length, 0, -1.6f)}, river.halfWidth - 4, 0.3f, Earthwork::Kind::Cut});
  }
  for (const StationPlan& station : layout.plan.stations) {
    const auto& [track, from, to] = station.stretch;
    // It reaches across the line as well, for the houses that face the station from there.
    const float half = kStationGroundsWidth * 0.75f;
    // The half width is 46.5 and the path lies 15.5 to the platform's side, so the level ground
    // runs from 31 across the line to 62 outward.
    earthworks.push_back({{pathOf(layout.tracks.at(track), from, to,
                                  signOf(station.side) * (kStationGroundsWidth - half), -kGroundBelowRail)},
                          half,
                          0.08f});
  }
  for (const Road& road : layout.roads) addRoadBanks(earthworks, road);
  for (const ClearArea& area : layout.plan.clearAreas) {
    if (area.ground != ClearArea::Ground::Natural) earthworks.push_back(levelled(area));
  }
  // The trackbed follows stations, roads and yards so that it keeps its own height where they
  // overlap. Tunnel covers come last, as an earlier one could be cut away again.
  earthworks.push_back(formationOf(layout));
  for (const Passage& tunnel : layout.tunnels) {
    const float inset = kPortalDepth / 2;
    earthworks.push_back({.paths = {pathOf(tunnel.course, inset, tunnel.course.length() - inset, 0, kTunnelCover)},
                          .halfWidth = tunnel.halfWidth + 9,
                          .kind = Earthwork::Kind::Cover});
  }
  return earthworks;
}

}  // namespace lumbreck
