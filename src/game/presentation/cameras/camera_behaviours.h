// Small components that adjust, switch or steer the driving cameras.
#pragma once

#include <optional>
#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/world/player_trigger.h"
#include "kits/camera_rig/camera_arm.h"
#include "kits/camera_rig/touch_axes.h"

namespace lumbreck {

class Camera;
class CameraControllerScript;
class SplineController;

/// Widens the field of view with the train's speed.
class SpeedFovCamera : public Component {
 public:
  float TargetFov() const;

  void onWake() override;
  void onEnable() override;
  void onAfterFrame() override;

  float minFov = 45;
  float maxFov = 60;
  float maxSpeed = 20;
  float smoothing = 2;
  /// The mission manager's engine when empty.
  Ref<SplineController> train;
  Ref<Camera> cam;
};

/// Gives the camera on its object a cull distance for the ground, one for the sky, and one for everything else.
class LayerDistanceManager : public Component {
 public:
  /// Replaces the normal distance unless it is 0.
  static inline PerRun<float> cameraFar{0};

  void onStart() override;

  float normalDistance = 0;
  float groundDistance = 0;
  float skyDistance = 20000;
};

/// A trigger that changes to the car view, or back to the static one, as the player's train passes.
class changecamangle : public PlayerTrigger {
 public:
  bool setcamzero = false;
  Ref<CameraControllerScript> camerascript;

 private:
  void onPlayerEnter() override;
};

/// A trigger that eases the point which a camera follows to another place on the train.
class FollowedPointShift : public PlayerTrigger {
 public:
  Ref<SceneObject> point;
  /// In the space of the point's parent.
  Pose destination;

 private:
  void onPlayerEnter() override;
};

/// On a camera that a drag swings round its parent: it stands `radius` back from it, or nearer where something solid
/// is in the way.
class OrbitArm : public Component {
 public:
  void onAfterFrame() override;

  float radius = 20;
  CameraArm arm;
};

/// On a camera that another component puts in place each frame, looking at `target`: it is drawn in toward the target
/// rather than let something solid stand between them, and goes back to where it was put before the next frame.
class ClearSight : public Component {
 public:
  void onFrame() override;
  void onAfterFrame() override;

  Ref<SceneObject> target;
  CameraArm arm;

 private:
  std::optional<Vec3> placed_;
};

/// Turns the car camera while a finger drags over its panel.
class CameraRotate : public Component {
 public:
  void Click1() { clicked = true; }
  void click2() { clicked = false; }

  void onStart() override;
  void onAfterFrame() override;

  bool clicked = false;
  float xAxis = 0;
  Ref<SceneObject> CarCamObj;
  float xSpeed = 0;
};

/// On a touch panel: a drag swings `pivot`, with the camera on it, within limits.
class DragLook : public Component, public ui::DragListener {
 public:
  void onDrag(const ui::Pointer& pointer) override;

  Ref<SceneObject> pivot;
  /// Where the turn is read from: a finger, or else the mouse.
  TouchAxes axes;
  /// For a drag as long as the screen is high; negative to drag the world instead of the view.
  float degreesAScreen = 120;
  /// Pitch and yaw: where the pivot is, and how far it may go.
  Vec2 angles;
  Vec2 least{-30, -kInfinity};
  Vec2 most{60, kInfinity};
};

/// On a camera inside the train: the room around it is shown only while the camera is.
class ViewInterior : public Component {
 public:
  void onEnable() override;
  void onDisable() override;

  Ref<SceneObject> interior;
};

/// Keeps a named camera switched off while this component is enabled.
class DisableSpecificCamera : public Component {
 public:
  void onWake() override;
  void onEnable() override;
  void onDisable() override;

  std::string cameraName = "StaticCam (1)";
  Ref<Camera> staticCamera;
};

}  // namespace lumbreck
