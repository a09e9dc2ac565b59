/*
 * Decides which camera of a level is on by switching the objects that hold them. `onStart` picks
 * the opening by level id, and then timers, `open` itself or a caller from outside lead to
 * `AnimationCam_False`, which ends the intro. Buttons and keys write the static `CamCounter`, and
 * the repeating `checkrepeat` turns it into active objects once the animation camera is off, with
 * the exit camera taking precedence. `GadsmeScript` is told of the opening cameras and of the
 * views chosen by button.
 */
#include "game/presentation/cameras/camera_controller_script.h"

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/services/gadsme_script.h"

namespace lumbreck {
namespace {

constexpr std::string_view kCustomizationKey = "customizeCam";

constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 0.5f;
constexpr float kSkipButtonSeconds = 6;
constexpr float kIntroSeconds = 10;
constexpr float kDepartureSeconds = 5;
constexpr float kShortCustomizationSeconds = 5;
constexpr float kLongCustomizationSeconds = 6;
constexpr float kCabNearClip = 0.1f;

struct FarClips {
  int mostMemoryMb;
  float carView, cabView, staticView, mainView;
};

// The first row whose limit is not below the device's memory applies, so the rows must stay in
// ascending order: 2048 MB takes the second, 2049 MB the third. The unlimited last row guarantees
// the match that `setClipDistances` relies on.
constexpr std::array<FarClips, 4> kFarClips{{
    {1023, 80, 60, 140, 140},
    {2048, 130, 80, 180, 140},
    {3072, 150, 100, 230, 140},
    {std::numeric_limits<int>::max(), 200, 150, 450, 140},
}};

struct ViewKey {
  Key key;
  CameraControllerScript::View view;
};

constexpr std::array<ViewKey, 3> kViewKeys{{{Key::J, CameraControllerScript::kMainView},
                                            {Key::K, CameraControllerScript::kCabView},
                                            {Key::L, CameraControllerScript::kCarView}}};

bool isPassengerLevel(int levelId) { return levelId <= kCareerLevels.last; }
bool opensWithoutIntro(int levelId) { return levelId >= kCargoLevels.first && levelId <= kForkliftLevels.last; }

}  // namespace

void CameraControllerScript::onStart() {
  const int levelId = LevelIdentity::CurrentId();
  // The counter is static, so a view chosen in an earlier level would otherwise still be set.
  CamCounter = kStaticView;
  // Must come before `open` and `setClipDistances`, which already use the cameras found here.
  takeCameras();
  open(levelId);
  showSteerableView(kStaticView);
  EnterPassanger->setActive(isPassengerLevel(levelId));
  setClipDistances();
  if (isPassengerLevel(levelId)) {
    invokeAfter(kSkipButtonSeconds, &CameraControllerScript::SkiptBtanActive);
    invokeAfter(kIntroSeconds, &CameraControllerScript::AnimationCam_False);
  }
  GameMaster::_instance->camctrlr_script = this;
  startPolling();
}

void CameraControllerScript::startPolling() {
  invokeRepeating(kFirstPollSeconds, kPollSeconds, &CameraControllerScript::checkrepeat);
}

Ref<Camera> CameraControllerScript::gameplayCamera() {
  if (const Ref<CameraControllerScript> rig = Scenes::find<CameraControllerScript>()) {
    for (const Ref<Camera>& camera : {rig->maincam, rig->stitccam, rig->cabncam, rig->carcam}) {
      if (camera && camera->isRunning()) return camera;
    }
  }
  return Camera::main();
}

void CameraControllerScript::takeCameras() {
  // The holders may be switched off at this point, and a search of active objects alone would miss
  // their cameras.
  const auto cameraOf = [](Ref<SceneObject> holder) { return holder->findInTree<Camera>(Include::Inactive); };
  stitccam = cameraOf(StaticCameraObj);
  maincam = cameraOf(MainCameraObj);
  cabncam = cameraOf(CabinCameraObj);
  carcam = cameraOf(CarCameraObj);
  cstmztncam = cameraOf(CustomizationCamera);
  animcam = cameraOf(AnimationCameraObj);
}

void CameraControllerScript::setClipDistances() {
  const FarClips& clips =
      *std::ranges::find_if(kFarClips, [](const FarClips& row) { return Device::memoryMb() <= row.mostMemoryMb; });
  cabncam->nearClip = kCabNearClip;
  carcam->farClip = clips.carView;
  cabncam->farClip = clips.cabView;
  stitccam->farClip = clips.staticView;
  maincam->farClip = clips.mainView;
}

void CameraControllerScript::open(int levelId) {
  const bool customized = showCustomizationIfWanted();
  if (customized) GadsmeScript::announceCamera(cstmztncam);

  if (opensWithoutIntro(levelId)) {
    AnimationCam_False();
    if (customized) invokeAfter(kLongCustomizationSeconds, &CameraControllerScript::customCAmOff);
  } else if (levelId >= kCraneLevels.first) {
    AnimationCameraObj->setActive(false);
    if (customized) invokeAfter(kShortCustomizationSeconds, &CameraControllerScript::customizationDelayCraneMode);
  } else {
    StaticCameraObj->setActive(false);
    AnimationCameraObj->setActive(!customized);
    if (customized) {
      invokeAfter(kShortCustomizationSeconds, &CameraControllerScript::customizationDelay);
    } else {
      GadsmeScript::announceCamera(animcam);
    }
  }
}

// The stored 1 is set back to 0 as it is read, so one request gives one showing. A later call,
// such as that of `trainstart`, gets false and switches the camera off, unless the request was
// stored anew.
bool CameraControllerScript::showCustomizationIfWanted() {
  const bool wanted = Prefs::getInt(kCustomizationKey) == 1;
  CustomizationCamera->setActive(wanted);
  if (wanted) Prefs::setInt(kCustomizationKey, 0);
  return wanted;
}

// The end of the intro is not put off by this shot: in a passenger level it stays at 10 seconds,
// of which the 5 spent here leave the animation camera 5.
void CameraControllerScript::customizationDelay() {
  AnimationCameraObj->setActive(true);
  CustomizationCamera->setActive(false);
  GadsmeScript::announceCamera(animcam);
}

void CameraControllerScript::customizationDelayCraneMode() { customCAmOff(); }

void CameraControllerScript::customCAmOff() { CustomizationCamera->setActive(false); }

void CameraControllerScript::SkiptBtanActive() { SkipBtn->setActive(true); }

void CameraControllerScript::AnimationCam_False() {
  // The intro can end before its timers do. Left running, they would show the skip button again at
  // 6 seconds, and at 10 end the intro and schedule the departure a second time.
  cancelInvoke(&CameraControllerScript::AnimationCam_False);
  cancelInvoke(&CameraControllerScript::SkiptBtanActive);
  for (const auto& shown : {TutorialPanel, DoorBtnsPanel, RaceBtnPanel, CameraBtnPanel, StaticCameraObj}) {
    shown->setActive(true);
  }
  report(kStaticView);
  for (const auto& hidden : {AnimationCameraObj, SkipBtn, EnterPassanger}) hidden->setActive(false);
  GameMaster::_instance->doorsCloseAllDelay();
  if (isPassengerLevel(LevelIdentity::CurrentId())) {
    // An intro that runs its full 10 seconds thus has the train depart at 15.
    invokeAfter(kDepartureSeconds, &CameraControllerScript::GMTrainAutoStart);
  }
}

void CameraControllerScript::GMTrainAutoStart() { GameMaster::_instance->AutoStart(); }

void CameraControllerScript::trainstart() {
  AnimationCam_False();
  if (showCustomizationIfWanted()) invokeAfter(kLongCustomizationSeconds, &CameraControllerScript::customCAmOff);
}

void CameraControllerScript::CameraChangeBtn_Click() {
  // Steps 0, 1, 2, 3 and back to 0. The picture follows at the next poll, up to half a second
  // later.
  CamCounter = CamCounter >= kCarView ? kStaticView : CamCounter + 1;
  report(CamCounter);
}

void CameraControllerScript::MainCameraBtn_Click() { chooseView(kMainView); }

void CameraControllerScript::CabinCameraBtn_Click() { chooseView(kCabView); }

void CameraControllerScript::CarCameraBtn_Click() { chooseView(kCarView); }

// Shown at once rather than at the next `checkrepeat`, which then keeps it.
void CameraControllerScript::chooseView(int view) {
  CamCounter = view;
  StaticCameraObj->setActive(false);
  showSteerableView(view);
  report(view);
}

void CameraControllerScript::setcamzero() {
  CamCounter = kStaticView;
  report(kStaticView);
}

void CameraControllerScript::checkrepeat() {
  // A key chooses its view like the button does: merely showing it would be undone a few lines further down.
  for (const auto& [key, view] : kViewKeys) {
    // With several keys held the last row wins: J and L together give the car view.
    if (Input::isHeld(key)) CamCounter = view;
  }
  // Comes before the intro test and leaves `CamCounter` alone; the static view passed here only
  // serves to hide the other three.
  if (GameMaster::_instance->ExitCamBool) {
    CameraExit->setActive(true);
    StaticCameraObj->setActive(false);
    showSteerableView(kStaticView);
    return;
  }
  // A counter outside 0 to 3 leaves the picture as it was.
  if (AnimationCameraObj->isActive() || CamCounter < 0 || CamCounter >= kViewCount) return;
  StaticCameraObj->setActive(CamCounter == kStaticView);
  showSteerableView(CamCounter);
}

/// Shows the main, cab or car view with its touch panel and hides the other two; any other view hides all three.
void CameraControllerScript::showSteerableView(int view) {
  for (const auto& part : {MainCameraObj, MainCameraTouchArea}) part->setActive(view == kMainView);
  for (const auto& part : {CabinCameraObj, CabinCameraTouchArea}) part->setActive(view == kCabView);
  for (const auto& part : {CarCameraObj, CarCameraTouchArea}) part->setActive(view == kCarView);
}

void CameraControllerScript::report(int view) {
  // The order must match the `View` values, which serve as indices: 2 gives the cab camera.
  const std::array<Ref<Camera>, kViewCount> cameras{stitccam, maincam, cabncam, carcam};
  if (view >= 0 && view < kViewCount) GadsmeScript::announceCamera(cameras[view]);
}

}  // namespace lumbreck
