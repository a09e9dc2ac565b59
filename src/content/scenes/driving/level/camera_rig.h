// The cameras of a driving level: the opening shots, the four driving views and the exit camera.
#pragma once

#include <string>

#include "content/scenery/scenery_plan.h"

namespace lumbreck {

class CameraControllerScript;
class GameMaster;
class SceneObject;
struct PlayerTrain;

/// What only the minimap shows, and what only the full-screen map does.
inline constexpr int kMinimapLayer = 12;
inline constexpr int kFullMapLayer = 13;

/// Where a camera stands and what it looks at, in its parent's space.
struct Viewpoint {
  Vec3 position;
  Vec3 target;
  float fieldOfView = 50;

  /// Given for the right side, as it is on `side`.
  Viewpoint on(TrackSide side) const;
  Quat rotation() const { return lookRotation(target - position); }
};

/// Builds the cameras of `rig`. The opening shots see the standing train from `side`.
void addDrivingCameras(CameraControllerScript& rig, GameMaster& master, const PlayerTrain& train, TrackSide side);
/// Lets a drag on the touch panels, which the canvas has given to `rig`, steer their views.
void addCameraSteering(CameraControllerScript& rig);
/// Has the static view swing over as the train enters `trigger`, so that a station on that side does not hide the line.
void keepStaticViewClearOf(TrackSide side, CameraControllerScript& rig, SceneObject& trigger);
/// Has the exit camera show a platform on that side.
void aimExitCamera(CameraControllerScript& rig, TrackSide side);

/// An inactive child that shows and hears the level. One of greater depth covers the driving views.
SceneObject& addLevelCamera(SceneObject& parent, std::string name, const Viewpoint& view, float depth = 0);
/// The same, looking back along a platform on that side of the engine.
SceneObject& addPlatformCamera(SceneObject& engine, std::string name, TrackSide side);

}  // namespace lumbreck
