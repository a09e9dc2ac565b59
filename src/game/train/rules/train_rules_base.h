// What both sets of the player train's trigger rules hold: their notices, the other traffic, and the crash.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/train/rules/crash_effect.h"

namespace lumbreck {

class AICarScript;
class SplineController;
class TrainAiControllerzz;

class TrainRulesBase : public Component, public CrashEffect {
 public:
  bool showsSpeedLimit() const { return SpeedLimitUI && SpeedLimitUI->isActive(); }

  /// The lead car's controller, whose speed decides every stop.
  Ref<SplineController> TrainsplineController;
  /// The root of the player's train, with `TrainMove` and the consist.
  Ref<SceneObject> TrainManager;

  /// The train stands at the final station.
  bool TrainStopBool = false;
  /// The final stop is ready for its door sequence.
  bool MissionCompleteBool = false;
  bool MissionFailedBool = false;

  Ref<SceneObject> SpeedLimitUI;
  Ref<SceneObject> SpeedCrossUI;
  Ref<SceneObject> StationCrossUI;
  Ref<SceneObject> TrackBusyUI;

  /// The single computer-driven train: its root and its controller.
  Ref<SceneObject> AiTrainManager;
  Ref<TrainAiControllerzz> TrainAiControllerzzScript;
  /// The cars that a "trafficCar" trigger starts.
  std::vector<Ref<AICarScript>> AICarScriptArray;

  /// The wrecks: inactive children of the trains they replace. The player's needs a camera, as the driving ones go off.
  Ref<SceneObject> DupPlayerTrainPos;
  Ref<SceneObject> DupAITrainPos;

  Ref<SceneObject> TrackChangeRightButton;
  std::vector<Ref<SceneObject>> TrackChangeButtons;

 protected:
  /// From a missed station, and from a crash into a train, to what follows it.
  static constexpr float kMissedStationSeconds = 2;
  static constexpr float kTrainCrashSeconds = 0.5f;

  void reportMissedStation() const;
  void startRoadCars() const;
  /// Sparks, the sound of metal, and a vibration.
  void crashFlash() const;
};

}  // namespace lumbreck
