// A race against one computer-driven train: it paces the rival and decides who was first at the finish line.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class TrainAiControllerzz;
class TrainCollisionScript;

/// On the finish line's trigger. The rival is paced, not simulated: it sets off at one step of speed and gains three
/// more at fixed intervals.
class racemanager : public Component {
 public:
  static constexpr int kPaceSteps = 4;
  /// What a speed bump takes off the rival.
  static constexpr float kBumpLoss = 5;

  /// Sets the rival off again after a signal.
  void SpeedUpAiTrain();
  void StopAiTrain();
  void SpeedBraker_func();
  void msgdisplayNewTrain();
  void finishStopTrain();

  void onStart() override;
  void onTriggerEnter(Collider& other) override;

  /// The rival's root, with its consist and its follower.
  Ref<SceneObject> Aitrain;
  /// The rules of the train that the player drives.
  Ref<TrainCollisionScript> Traincolscript;
  /// Carries the player's `TrainMove`.
  Ref<SceneObject> TrainManagerObj;
  /// The step of speed from the start, and after a signal.
  float AitrainSpeed = 5;
  float AitrainTrafficLight = 5;
  /// The seconds between steps after a signal, and from the start.
  float Speedelay = 12.5f;
  float StartSpeedelay = 12.5f;
  /// Shown to the drivers of the two slowest trains as the rival sets off.
  Ref<SceneObject> NewTrainMsg;
  Event<> onPlayerFirst;

 private:
  Sequence openRace();
  Sequence pace(float step, float stepSeconds);
  void setPlayerSpeed(float speed) const;
  TrainAiControllerzz& follower() const;
  float& rivalSpeed() const;

  RunningSequence trainspeedmanager;
  bool finished = false;
};

}  // namespace lumbreck
