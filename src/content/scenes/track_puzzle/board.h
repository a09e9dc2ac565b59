// What every level of the track puzzle and of the conductor is built on: light, land, tracks and what blocks them.
#pragma once

#include "content/scenery/site/patch.h"
#include "content/scenes/track_puzzle/board_plan.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
class BoxCollider;
class Spline;
class SplineController;
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

class PuzzleTrack;

inline constexpr int kTrackLayer = 8;
inline constexpr int kTappableTrainLayer = 9;
/// Computer-driven trains, which pass through each other.
inline constexpr int kTrafficLayer = 11;

struct Board {
  /// Begins a level; `root` is inactive. `extent` is x by z. The land leaves `keepClear` bare.
  Board(const BoardPlan& plan, const Rect& extent, float shadowDistance, std::vector<Patch> keepClear = {});

  /// A new main camera under `stage`.
  Camera& addCamera(const Pose& pose, float fieldOfView) const;
  /// A boat on the river at `x`, which stands at `z` and heads across the middle of the board.
  SplineController& addBoat(float x, float z, int variant) const;

  const BoardPlan& plan;
  Rect extent;
  /// Its children become top-level objects when the level wakes.
  SceneObject& root;
  /// For everything that needs its shadows.
  SceneObject& stage;
  /// In the order of the plan's.
  std::vector<Ref<PuzzleTrack>> tracks;
  /// The triggers around whatever blocks a line.
  std::vector<Ref<SceneObject>> blockages;
};

/// The pose of something that stands on a track, facing increasing x.
Pose alongTrack(Vec3 position);
/// A new child with a box-shaped trigger that stands just above its origin.
SceneObject& addTrigger(SceneObject& parent, std::string name, const Pose& pose, Vec3 size);
/// A new child with a straight spline.
Spline& addStraight(SceneObject& parent, std::string name, Vec3 from, Vec3 to);

}  // namespace lumbreck::track_puzzle
