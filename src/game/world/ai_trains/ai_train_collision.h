// The trigger and collision rules of a computer-driven train, in the driving levels and in both management modes.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class GameMaster;
class RigidBody;
class TrainAiControllerzz;
class TrainManagerMode;

/// On the train's collider, which is tagged "AiTrainColMulti".
class AiTrainCollision : public Component {
 public:
  void TrainStop() const;
  void TrainStart() const;
  void LevelFailed_Click();
  void explosiveOff();
  void traficlightSignal_Off();

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  /// The lamps of the signal that holds the player until this train is out of the way.
  Ref<SceneObject> RedLight;
  Ref<SceneObject> GreenLight;
  /// The train's root, with its consist and its follower.
  Ref<SceneObject> trainAIMangr;
  Ref<SceneObject> Explosion;
  /// The stop and the junction trigger last met in the 2D mode.
  Ref<SceneObject> TRainTriggerCubeScript;
  Ref<SceneObject> ChangPathScript;
  /// In the 2D mode, the numbers of the place it must reach and of the one it set out from.
  int trainum = 0;
  int startNum = 0;
  /// At a "trainspeedUp" marker; a race subscribes for its opponent.
  Event<> onSpeedUpMarker;

 private:
  using Rule = void (AiTrainCollision::*)(SceneObject&);

  void clearBusyTrack(SceneObject& trigger);
  void speedUp(SceneObject& trigger);
  void changeSignal();

  void waitAtStop(SceneObject& trigger);
  void hitTrain(SceneObject& train);
  void arrive(SceneObject& trigger);
  void enterJunction(SceneObject& trigger);
  void startTutorial(SceneObject& trigger);
  Sequence crashIntoCar(Ref<SceneObject> car, Ref<RigidBody> body);
  TrainAiControllerzz& follower() const;

  /// Only in the 2D scenes.
  Ref<TrainManagerMode> mode2d_;
  Ref<GameMaster> GMstrScript;
  /// Game seconds since it started.
  float time = 0;
  /// A crash sequence has begun.
  bool failonetime = false;
};

}  // namespace lumbreck
