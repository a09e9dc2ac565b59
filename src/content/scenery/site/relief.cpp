/*
 * Works out natural ground height as a function of map position. The constructor reduces the
 * layout to a coarse grid of slowly changing values, a list of hilltops over the tunnels and,
 * where there is one, a sea. `heightAt` interpolates that grid and adds noise and tunnel hills to
 * it, with the noise scaled down wherever the grid says that the land must stay level. The sea has
 * to be settled before the grid is filled, because its side and the settled places decide how far
 * seaward each node lies. `palette_` is a reference, so the palette must outlive the relief.
 */
#include "content/scenery/site/relief.h"

#include "content/scenery/site/patch.h"
#include "engine/core/jobs.h"
#include "engine/core/noise.h"

namespace lumbreck {
namespace {

constexpr float kLandBeyondLine = 1900;
constexpr float kTrendSpacing = 48;

constexpr float kTunnelHillHeight = 24;
constexpr float kTunnelHillRadius = 125;

void appendSamples(std::vector<Vec3>& points, const Course& course, float from, float to, float step) {
  const std::vector<Vec3> samples = course.sample(from, to, step);
  points.insert(points.end(), samples.begin(), samples.end());
}

/// The places that need level, dry land about them.
std::vector<Patch> settledPlaces(const Layout& layout) {
  std::vector<Patch> places;
  for (const StationPlan& station : layout.plan.stations) {
    const Course& track = layout.tracks.at(station.stretch.track);
    const float lateral = signOf(station.side) * 15;
    places.push_back(
        Patch::strip(track.beside(station.stretch.from, lateral), track.beside(station.stretch.to, lateral), 20));
  }
  for (const Road& road : layout.roads) {
    places.push_back(Patch::strip(road.course.pointAt(road.meetsAt - kLevelRoadLength),
                                  road.course.pointAt(road.meetsAt + kLevelRoadLength), 10));
  }
  for (const ClearArea& area : layout.plan.clearAreas) places.push_back(Patch::rectangle(area.pose, area.size));
  return places;
}

float distanceToAny(const std::vector<Patch>& patches, Vec2 point) {
  // With no patches the result is this large distance, which leaves the land entirely free.
  float nearest = 1e4f;
  for (const Patch& patch : patches) nearest = std::min(nearest, patch.distanceTo(point));
  return nearest;
}

/// The ground's height at the nearest of `anchors`, blended with that of the others, and the distance to it.
Vec2 heightAndDistance(const std::vector<Vec3>& anchors, Vec2 point) {
  float weighted = 0;
  float total = 0;
  float nearest = kInfinity;
  for (const Vec3& anchor : anchors) {
    const float squared = lengthSquared(onMap(anchor) - point);
    // Weights fall with about the fourth power of distance. The 900 keeps them finite on an anchor
    // and smooths the nearest 30 m: an anchor at 0 weighs 1.23, one 30 m off 0.31 and one 90 m off
    // 0.012. `anchors` must not be empty, or the division below is 0 by 0.
    const float weight = square(1e3f / (squared + 900));
    weighted += anchor.y * weight;
    total += weight;
    nearest = std::min(nearest, squared);
  }
  return {weighted / total - kGroundBelowRail, std::sqrt(nearest)};
}

/// The sea takes the side of the line where there is less in its way.
Relief::Sea seaFor(const Layout& layout, const std::vector<Patch>& places, float level) {
  // The hash only breaks ties: it decides the side when there are no places or when their offsets
  // cancel out.
  float lean = hashUnit(1, 1, layout.plan.seed) - 0.5f;
  for (const Patch& place : places) lean += layout.spine.nearest(atHeight(place.center)).lateral;
  return {lean > 0 ? -1.f : 1.f, level};
}

}  // namespace

Relief::Relief(const Layout& layout) : palette_(layout.palette), seed_(layout.plan.seed) {
  std::vector<Vec3> anchors;
  appendSamples(anchors, layout.spine, 0, layout.spine.length(), 40);
  for (const Course& track : layout.tracks) appendSamples(anchors, track, 0, track.length(), 40);
  Bounds bounds;
  for (const Vec3& anchor : anchors) bounds.include(anchor);
  area_ = {onMap(bounds.min) - kLandBeyondLine, onMap(bounds.max) + kLandBeyondLine};

  for (const Passage& tunnel : layout.tunnels) {
    // Leaving out 30 m at either end keeps the hilltops away from the portals.
    for (const Vec3& top : tunnel.course.sample(30, tunnel.course.length() - 30, 25)) hilltops_.push_back(onMap(top));
  }
  const std::vector<Patch> places = settledPlaces(layout);
  if (layout.seaLevel) sea_ = seaFor(layout, places, *layout.seaLevel);

  trends_ = Grid<Vec4>(area_, kTrendSpacing);
  // Rows can run side by side because each job writes only to its own row and shares nothing but
  // data it reads.
  Jobs::parallelFor(trends_.rows(), [&](int row) {
    for (int column = 0; column < trends_.columns(); ++column) {
      const Vec2 point = trends_.pointAt(column, row);
      const Vec2 line = heightAndDistance(anchors, point);
      const float unsettled = distanceToAny(places, point);
      // 0 from 10 m inside a settled place, rising to 1 at 120 m outside.
      float freedom = smoothStep(-10, 120, unsettled);
      // Valleys widen away from the line: 130 m from bank to free land beside it, 230 m at a
      // distance of 400.
      const float valley = 130 + line.y / 4;
      for (const River& river : layout.rivers) {
        const auto foot = river.course.nearest(atHeight(point), river.halfWidth + valley);
        if (foot) freedom *= smoothStep(0, valley, foot->distance - river.halfWidth);
      }
      float seaward = -1e4f;
      if (sea_) {
        const float offLine = layout.spine.nearest(atHeight(point)).lateral * sea_->side - kShoreOffset;
        // The tightest limit wins. A point 100 off the spine on the sea's side, 60 from a settled
        // place and 100 from a track gets min(48, 35, 65) = 35.
        seaward = std::min({offLine, unsettled - 25, line.y - 35});
      }
      trends_.at(column, row) = {line, freedom, seaward};
    }
  });
}

float Relief::rolling(Vec2 point) const {
  if (palette_.landscape != Landscape::Desert) return fractalNoise(point / 190.f, 3, seed_) + 0.08f;
  // A pure rotation, then a squeeze to 0.45 on one axis, which draws the dunes out to about 2.2
  // times their width.
  const Vec2 windward(point.x * 0.8f + point.y * 0.6f, (point.y * 0.8f - point.x * 0.6f) * 0.45f);
  return ridgedNoise(windward / 60.f, 2, seed_) * 1.1f + smoothNoise(point / 300.f, seed_ + 1) * 0.5f - 0.55f;
}

float Relief::mountains(Vec2 point) const {
  switch (palette_.landscape) {
    case Landscape::Desert: return 0.12f + 0.7f * smoothStep(0.02f, 0.16f, fractalNoise(point / 380.f, 3, seed_ + 2));
    case Landscape::Forest:
    case Landscape::Snow: return 0.1f + ridgedNoise(point / 620.f, 4, seed_ + 2);
    default: return 0.65f + 0.6f * fractalNoise(point / 520.f, 3, seed_ + 2);
  }
}

float Relief::tunnelHills(Vec2 point) const {
  // Starting at the radius makes the hill 0 beyond it and when there are no tunnels. Taking the
  // nearest top, not a sum, joins neighbouring tops into one even ridge.
  float nearest = square(kTunnelHillRadius);
  for (const Vec2& top : hilltops_) nearest = std::min(nearest, lengthSquared(top - point));
  return kTunnelHillHeight * smoothStep(kTunnelHillRadius, 0, std::sqrt(nearest));
}

float Relief::heightAt(Vec2 point) const {
  const Vec4 trend = trends_.sample(point);
  const float hill = tunnelHills(point);
  const float freedom = trend.z * lerp(1.f, 0.3f, hill / kTunnelHillHeight);
  float height = trend.x + hill + rolling(point) * palette_.hillHeight * freedom * lerp(0.3f, 1.f, trend.y / 200);
  const float foothills = palette_.landscape == Landscape::City ? 550 : 170;
  if (trend.y > foothills) {
    // The last factor is 0 where this branch begins, so the ground has no step there.
    height += mountains(point) * palette_.mountainHeight * freedom * smoothStep(foothills, foothills + 800, trend.y);
  }
  if (!sea_) return height;
  // Rolling and mountains die away over the last 400 m before the shore, so that the coast meets
  // the water at the line's own level.
  const float inland = lerp(trend.x + hill, height, smoothStep(0, -400, trend.w));
  // The bed lies 4 below the water. At 5 seaward the ground is halfway down to it.
  return lerp(inland, sea_->level - 4, smoothStep(-4, 14, trend.w));
}

}  // namespace lumbreck
