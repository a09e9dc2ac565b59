// Binds the film on the same object to a driving level, and hands the level back to the player afterwards.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class CameraControllerScript;
class GameMaster;
class StationOpeningCutscene;
class TrainMove;

/// Its object also carries the level's `CameraControllerScript`.
class StationOpeningTrainAdapter final : public Component {
 public:
  /// Ahead of the film, which must not start before it is bound.
  static constexpr int kExecutionOrder = -1;
  enum class JunctionChoice { KeepCurrentRoute, Left, Right };

  JunctionChoice junctionChoice = JunctionChoice::KeepCurrentRoute;
  Ref<SceneObject> destinationOverride;
  Ref<SceneObject> junctionOverride;
  Ref<SceneObject> boardingFocusOverride;
  /// Where the lever stands when a train that is already pulling out is handed over.
  float handoffThrottle = 0.15f;

 private:
  void onStart() override { startSequence(bind()); }
  void onDisable() override;

  Sequence bind();
  void findSubjects();
  void listWhatToSuspend();
  void stopLevelsOwnOpening();
  void attachHandlers();

  void SetSpeed(float speed);
  void BoardPassengers();
  void CloseDoors();
  void SignalGreen();
  void ChooseJunction();
  void ExitPassengers();
  void CompleteJourney();
  void ReturnToGameplay();
  void restoreSignals();
  void resumeChecks();

  Ref<StationOpeningCutscene> intro;
  Ref<CameraControllerScript> cameraController;
  Ref<GameMaster> master;
  Ref<TrainMove> movement;
  bool bound = false;
  bool masterChecksSuspended = false;
  bool completionSent = false;
  bool signalWasActive = false;
  bool greenWasActive = false;
};

}  // namespace lumbreck
