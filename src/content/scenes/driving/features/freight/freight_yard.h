// A paved, fenced yard with a warehouse beside the line, and the stop at which a train is unloaded in one.
#pragma once

#include <string>

#include "content/models/freight/warehouse.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/stop_zone.h"

namespace lumbreck {

class unloadingcargomngr;

// In a yard's own space the origin is on the track, z runs from there across the yard, and x along the track.

/// Where the paving begins, where the warehouse's door is, and where the yard ends.
inline constexpr float kYardEdge = 1.9f;
inline constexpr float kWarehouseFront = 27;
inline constexpr float kYardDepth = 46;

struct FreightYard {
  SceneObject& space;
  WarehouseModel warehouse;
};

struct YardSite {
  /// Takes the name from the entry's `key`, and the side from its "side".
  YardSite(const Json& entry, std::string_view key, float middle, float length);

  /// Refuses a place where the track is not straight and level, or has another beside it.
  void plan(LevelPlan& plan) const;
  /// Everything in it is solid, and it is walled in on all sides but the track's.
  FreightYard build(const LevelContext& level) const;
  /// Turns from the track's direction to the yard's.
  Quat turn() const { return euler(0, 90 * signOf(side), 0); }

  Json entry;
  std::string name;
  TrackSide side = TrackSide::Right;
  /// In metres along the route.
  float middle;
  float length;
};

/// Stands stock and a forklift about in a yard that the player only sees from the train.
void stockYard(const FreightYard& yard, float length, std::uint32_t seed);

/// A solid box that stands on `base`.
SceneObject& addSolid(SceneObject& parent, Vec3 base, Vec3 size);
/// A wall between two points that holds a vehicle back, but not its camera.
SceneObject& addUnseenWall(SceneObject& parent, Vec3 from, Vec3 to);

struct UnloadingStop {
  StopZone stop;
  unloadingcargomngr& manager;
};

/// With "fullStop" in the site's entry it catches a train that would run through.
UnloadingStop addUnloadingStop(const LevelContext& level, const YardSite& site, float at);

/// Has a camera of `addLevelCamera` stand in for the static view, which the rig would otherwise keep drawing under it.
SceneObject& inPlaceOfStaticView(SceneObject& camera);
/// Keeps the engine's doors shut and unannounced, and draws the static view back until it shows the load too.
void makeGoodsTrain(const LevelContext& level);

}  // namespace lumbreck
