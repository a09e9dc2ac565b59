// The crane stops of a level: halts the train, hands over to the crane, sets off again and moves the crane on.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {

class Camera;
class CameraControllerScript;
class MobileCraneController;
class SmoothFollowScript;
class TrainMove;

class liftmanager : public Component {
 public:
  /// At a crane point.
  void stopTrain_Call();
  /// At the end of a crane task.
  void startTrain_Call();
  /// Drives off, with the driving controls shown.
  void nextloading();
  /// Steps through the three fixed views and the one that follows.
  void ChangeCamera();

  void onStart() override;

  /// The crane camera, with its `SmoothFollowScript`.
  Ref<SceneObject> camObj;
  Ref<SceneObject> camPos1, camPos2, camPos3;
  /// The view that the next `ChangeCamera` shows: a fixed one, or for 0 the one that follows.
  int counter = 0;
  Ref<SceneObject> CraneObj;
  Ref<SceneObject> craneControls;
  /// Where the crane stands after each restart.
  std::vector<Ref<SceneObject>> cranepos;
  /// What the guide line points to at the next stop.
  Ref<SceneObject> nexttarget;
  Ref<SmoothFollowScript> SmtFlwScript;
  Ref<CameraControllerScript> CamCtrlrScript;
  Ref<TrainMove> TrainMoveScript;
  Ref<MobileCraneController> craneScript;
  Ref<Camera> statccam;
  /// The train has been restarted before.
  bool continuepanelcheck = false;
  int cranepointcounter = 0;

 private:
  void DelayStoptrainCall();
  void settarget();
  void delaycallSTC();
  void moveCraneOn();
};

}  // namespace lumbreck
