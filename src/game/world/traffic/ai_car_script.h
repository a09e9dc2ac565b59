// The cars of a level crossing: on real wheels, they steer along waypoints and brake for what their rays see.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class RaycastWheel;

/// Placed disabled, so that the car waits for the train. Disabled again, it leaves its wheels as they were.
class AICarScript : public Component {
 public:
  void onWake() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  /// The objects below it are the waypoints, driven in a loop.
  Ref<SceneObject> PathGroup;
  int currentPathobj = 0;
  /// A waypoint counts as reached within this distance.
  float distFrompath = 4;
  /// Degrees.
  float maxSteer = 20;
  /// In rough km/h.
  float currentSpeed = 0;
  float topSpeed = 30;
  /// Torques: of the motor, of the brakes before an obstacle, and of the rear brakes above `topSpeed`.
  float maxTorque = 0;
  float decellerationSpeed = 4000;
  float decellerationSpeed2 = 200;
  bool reversing = false;
  /// No motor torque is applied while it is set.
  bool inSector = false;
  /// Steering runs only while it is 0.
  int flag = 0;

  /// The three rays start this high, this far ahead and this far apart.
  float sensorPlace = 0.7f;
  float frontSensorstartpoint = 4.19f;
  float frontSensorSideDist = 1.28f;
  float sensorLength = 5;

  Ref<RaycastWheel> wheelFL, wheelFR, wheelRL, wheelRR;
  std::optional<Vec3> centerOfmass;

 protected:
  /// Whether the car brakes for what a ray has hit.
  virtual bool brakesFor(const SceneObject& seen, bool straightAhead);

  float requiredmaxtorque = 1500;

 private:
  void steer();
  void drive();
  void sense();
  void limitTorque();
  void brakeAllWheels(float torque) const;

  std::vector<Ref<SceneObject>> path;
  bool Increase = false;
};

/// A gentler car that also brakes for the player's train, and hoots at it.
class FollowScript : public AICarScript {
 public:
  FollowScript();

  AudioClipPtr HornSound;

 private:
  bool brakesFor(const SceneObject& seen, bool straightAhead) override;
  void HornPlayAgain() { HornPlayBool = true; }

  bool HornPlayBool = true;
};

/// Spins and steers a wheel's model.
class AIWheelScript : public Component {
 public:
  explicit AIWheelScript(Ref<RaycastWheel> wheel = {}) : mywheelCollider(wheel) {}

  /// Puts the model where the suspension holds the hub.
  void wheelPosition() const;
  void onFrame() override;

  Ref<RaycastWheel> mywheelCollider;

 private:
  float spin_ = 0;
};

}  // namespace lumbreck
