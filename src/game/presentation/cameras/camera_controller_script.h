// The cameras of a driving level: the opening shots, the four driving views and the exit camera.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Camera;
class GameMaster;

/// Every object must be set; the camera components are taken from them at the start.
class CameraControllerScript : public Component {
 public:
  /// The values of `CamCounter`.
  enum View { kStaticView, kMainView, kCabView, kCarView, kViewCount };

  /// The chosen view, which shows from the next `checkrepeat`.
  static inline PerRun<int> CamCounter{kStaticView};

  void CameraChangeBtn_Click();
  void MainCameraBtn_Click();
  void CabinCameraBtn_Click();
  void CarCameraBtn_Click();
  void setcamzero();

  /// Ends the intro: unveils the controls, has the doors closed and, in passenger levels, the train depart.
  void AnimationCam_False();
  /// Ends the intro of a crane level.
  void trainstart();
  void SkiptBtanActive();
  /// Applies `CamCounter`, or the exit camera once the mission manager asks for it.
  void checkrepeat();
  /// Starts the repeating timer of `checkrepeat`.
  void startPolling();
  void GMTrainAutoStart();
  /// The camera of the driving view that is showing, or else the main camera.
  static Ref<Camera> gameplayCamera();

  void onStart() override;

  Ref<SceneObject> StaticCameraObj, MainCameraObj, CabinCameraObj, CarCameraObj;
  Ref<SceneObject> MainCameraTouchArea, CabinCameraTouchArea, CarCameraTouchArea;
  /// Shows off a newly painted train.
  Ref<SceneObject> CustomizationCamera;
  Ref<SceneObject> AnimationCameraObj;
  Ref<SceneObject> CameraExit;
  /// The panels that the end of the intro unveils.
  Ref<SceneObject> TutorialPanel, DoorBtnsPanel, RaceBtnPanel, CameraBtnPanel;
  Ref<SceneObject> SkipBtn;
  /// The passengers who board during the intro.
  Ref<SceneObject> EnterPassanger;
  Ref<GameMaster> GameMasterScript;
  Ref<Camera> stitccam, maincam, cabncam, carcam, cstmztncam, animcam;

 private:
  void takeCameras();
  void setClipDistances();
  void open(int levelId);
  bool showCustomizationIfWanted();
  void customizationDelay();
  void customizationDelayCraneMode();
  void customCAmOff();
  void showSteerableView(int view);
  void chooseView(int view);
  void report(int view);
};

}  // namespace lumbreck
