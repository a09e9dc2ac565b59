// A road car without wheel physics: it is moved straight along waypoints, and waits for the train and other traffic.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class AudioSource;

class AITraffic : public Component {
 public:
  void onStart() override;
  void onFrame() override;
  void onStep() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

  Ref<SceneObject> PathGroup;
  int currentPathObject = 0;
  /// The waypoint that follows the last.
  int RestartingPoint = 0;
  /// Units a physics step.
  float carSpeed = 0.3f;
  float currentSpeed = 0;
  /// How quickly it turns.
  float damping = 1;

  /// How far out from the car the rays start.
  float SensorOrigin = 2.5f;
  float SensorHeight = 1;
  /// Also sets how hard it brakes and accelerates.
  float SensorLength = 6;
  /// How far apart, along the world's z, the two side rays start.
  float LeftAndRightSensorAngle = 1.7f;
  std::string PlayerTag = "Player";
  std::string AITrafficTag = "Traffic";

  Ref<SceneObject> Headlight;
  Ref<SceneObject> BreakLight;

  bool ApplyBrakes = false;
  bool PlayerAhead = false;
  /// The player's train is touching it.
  bool Colliding = false;
  /// It is held after such a touch.
  bool stop = false;

 private:
  Ref<SceneObject> lookAhead() const;
  void loseSightOfPlayer();
  void easeSpeed(float target, float perSecond);
  void HeadlightOn();
  Sequence TurnOnHeadLights();
  void HornPlay();
  void StartMoving();

  std::vector<Ref<SceneObject>> path;
  Ref<AudioSource> horn;
};

}  // namespace lumbreck
