// What a place must contain. It is plain data in world space; everything else about the place comes from the seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck {

enum class Landscape { Farmland, City, Suburb, Forest, Desert, Snow, Port };

/// From "farmland", "city", "suburb", "forest", "desert", "snow" or "port".
std::optional<Landscape> landscapeNamed(std::string_view name);

/// Seen along a track's direction.
enum class TrackSide { Left = -1, Right = 1 };

constexpr float signOf(TrackSide side) { return static_cast<float>(side); }

/// The platform's surface above the rail, its edge from the centre line, and its width from that edge.
inline constexpr float kPlatformHeight = 1.1f;
inline constexpr float kPlatformEdge = 1.7f;
inline constexpr float kPlatformWidth = 6;
/// Nothing stands on this much of a platform, from its edge.
inline constexpr float kPlatformClearWidth = 3.4f;
/// How far the ground beside a track lies under the rail top.
inline constexpr float kGroundBelowRail = 0.6f;
inline constexpr float kRoadWidth = 7;
/// A crossing's road is straight, square to the track and level with the rail top for this far on either side.
inline constexpr float kLevelRoadLength = 90;

struct TrackPlan {
  /// The centre line at rail-top height, with points at most about 5 apart in curves. An end that lies on another track
  /// becomes a turnout, or a plain joint at that track's end.
  std::vector<Vec3> points;
  /// An end that joins nothing gets a buffer stop, unless the line is to run on out of sight.
  bool runsOnBefore = false;
  bool runsOnAfter = false;
};

/// A part of one track, in metres along it. What is built there takes in any tracks that run alongside.
struct Stretch {
  int track = 0;
  float from = 0;
  float to = 0;
};

struct StationPlan {
  std::string name;
  /// The platform, which follows the track. No other track may lie on its side.
  Stretch stretch;
  TrackSide side = TrackSide::Right;
};

/// A place where a road meets a track squarely, in metres along the track.
struct RoadPlan {
  int track = 0;
  float at = 0;
};

/// A rectangle of ground with nothing on it: `size` is across by along its pose.
struct ClearArea {
  enum class Ground { Natural, Level, Paved };

  Pose pose;
  Vec2 size;
  /// Level and paved ground lie at the height of the pose. A paved area is a yard, and is dressed round its edge.
  Ground ground = Ground::Natural;
  /// Cranes work over the track here, so no wires are hung across it.
  bool liftsOverhead = false;
};

struct SceneryPlan {
  Landscape landscape = Landscape::Farmland;
  std::uint32_t seed = 1;
  /// The first is the main line, along which the place is laid out.
  std::vector<TrackPlan> tracks;
  std::vector<StationPlan> stations;
  /// Level crossings: the road and its deck. Barriers are placed by whoever works them (`lineside.h`).
  std::vector<RoadPlan> crossings;
  /// Roads that pass over the line on a bridge.
  std::vector<RoadPlan> overbridges;
  /// Each spans a river; 50 to 200 long.
  std::vector<Stretch> bridges;
  /// Each runs under a hill; at least 60 long, and 60 from any station, road or bridge.
  std::vector<Stretch> tunnels;
  std::vector<ClearArea> clearAreas;
};

}  // namespace lumbreck
