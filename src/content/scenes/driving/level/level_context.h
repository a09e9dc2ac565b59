// A driving level under construction: everything that a feature can place things by and wire things to.
#pragma once

#include <functional>
#include <string>

#include "content/railway/rail_network.h"
#include "content/scenery/scenery.h"
#include "content/scenes/driving/driving_canvas.h"
#include "content/scenes/driving/level/level_file.h"
#include "content/scenes/driving/level/player_train.h"

namespace lumbreck {

class CameraControllerScript;
class GameMaster;

/// Places are metres along the route. The engine's collider is as long as the engine, so a trigger is entered when the
/// nose reaches its start: half a car before the engine's middle does.
struct LevelContext {
  /// Level, at rail-top height, `offset` to the right of the player's track.
  Pose pose(float at, float offset = 0) const { return layout.playerPose(at, offset); }
  /// Where a signal or a board stands: on the right, unless a track runs there and none on the left.
  Pose linesidePose(float at) const;
  /// An empty child of `props`.
  SceneObject& addMarker(std::string name, const Pose& pose) const;
  /// A box trigger over the player's track from `at` on, narrow enough to miss the next track.
  SceneObject& addTrigger(std::string name, std::string tag, float at, float length = 2) const;
  /// The same over any track.
  SceneObject& addTriggerOn(TrackId track, std::string name, std::string tag, float at, float length = 2) const;
  /// A trigger across every track, for what must not be missed by taking a wrong one.
  SceneObject& addGate(std::string name, std::string tag, float at) const;
  /// A trigger for the train's second rules. They know many of the first rules' tags too, so they are given a collider
  /// for 15 m to either side of it only.
  SceneObject& addTriggerForSecondRules(std::string name, std::string tag, float at) const;
  /// Calls `action` when the engine's nose comes to `at`, on whichever track. It must capture `Ref`s only.
  void whenTrainReaches(float at, std::function<void()> action) const;
  TrainStart trainStart(TrackId track, float frontAt, Direction facing = Direction::Forward) const;
  /// Makes `marker` the next place that the distance readout counts down to. Call it in order of place.
  void addDestination(SceneObject& marker) const;

  const LevelFile& file;
  const LevelPlan& plan;
  /// The plan's start and finish, which every level has: read these rather than the plan's.
  float start;
  float finish;
  const TrackLayout& layout;
  const RailNetwork& tracks;
  const Scenery& scenery;

  /// The template's root, whose children become top-level objects when the level wakes.
  SceneObject& root;
  /// Holds what can be seen.
  SceneObject& props;
  /// Holds the triggers, and is destroyed once the level is won.
  SceneObject& triggers;

  PlayerTrain& train;
  GameMaster& master;
  CameraControllerScript& cameras;
  const DrivingCanvas& screen;
};

}  // namespace lumbreck
