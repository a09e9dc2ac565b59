// One entry of a level file's "along" list: a station, a junction, a tunnel. Each kind has a file in ../features.
#pragma once

#include <optional>
#include <utility>

#include "content/railway/track_layout.h"
#include "content/scenery/scenery_plan.h"
#include "engine/storage/json.h"

namespace lumbreck {

struct LevelContext;

/// What the features settle before anything is built.
struct LevelPlan {
  const TrackLayout& layout;
  /// Its first track is the player's way: `layout.stretchOfPlayerWay` gives places on it.
  SceneryPlan scenery;
  /// Where the middle of the player's engine stands at the start. One feature must set it.
  std::optional<float> start;
  /// The side from which the opening shots see the train.
  TrackSide startSide = TrackSide::Right;
  /// The mission manager knows of one stop on the way.
  bool hasIntermediateStop = false;
  /// Where the level is won. One feature must set it.
  std::optional<float> finish;
  /// Every feature of the file, for one that must agree with others.
  Json along;
};

/// The constructor reads and checks the entry. Then each step is taken for all features, in order of place, before the
/// next step begins. Any of them may refuse the level with `entry["field"].fail(...)`.
class LevelFeature {
 public:
  explicit LevelFeature(Json json) : entry(std::move(json)), at(entry["at"].asFloat()) {}
  virtual ~LevelFeature() = default;

  /// Adds or changes tracks.
  virtual void layTrack(TrackLayout& /*layout*/) {}
  /// Asks for stations, roads and clear ground, now that the tracks are settled.
  virtual void plan(LevelPlan& /*plan*/) {}
  /// Adds triggers, props and components, and wires them. Nothing in the level is awake yet.
  virtual void build(LevelContext& /*level*/) {}

  const Json entry;
  /// In metres along the route.
  const float at;
};

}  // namespace lumbreck
