/*
 * Runs a crane stop as two chains of delayed calls. The stopping chain halts the train, shows the
 * crane controls after 7 seconds, and 4 seconds later turns on the crane camera and the guide
 * line. The restarting chain waits a second, undoes that and puts the crane at its next position.
 * Whether the crane object is active links the two: a restart that finds no position left hides
 * it, and the next stop then ends once the train has halted.
 */
#include "game/world/cranes/liftmanager.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/services/gadsme_script.h"
#include "game/train/train_move.h"
#include "game/world/cranes/mobile_crane_controller.h"

namespace lumbreck {
namespace {

constexpr float kStopToControlsSeconds = 7;
constexpr float kControlsToCameraSeconds = 4;
constexpr float kRestartSeconds = 1;
constexpr int kFixedViews = 3;

}  // namespace

void liftmanager::onStart() {
  SmtFlwScript = camObj->get<SmoothFollowScript>();
  CamCtrlrScript = Scenes::find<CameraControllerScript>();
  TrainMoveScript = Scenes::find<TrainMove>();
  craneScript = Scenes::find<MobileCraneController>();
  statccam = CamCtrlrScript->StaticCameraObj->findInTree<Camera>(Include::Inactive);
  GadsmeScript::announceCamera(camObj->get<Camera>());
}

void liftmanager::stopTrain_Call() {
  TrainMoveScript->AutoStop();
  // Without a crane there is no task to end the stop, so the driver keeps the controls and sets off again.
  if (!CraneObj->isActiveSelf()) return;
  // A prompt left over from the last stop would send the train away from under the hook.
  GameMaster::_instance->continue_panel->setActive(false);
  // Hiding the panel does not cancel a delayed AutoStart that is already pending, so that is
  // dropped too.
  GameMaster::_instance->cancelInvoke(&GameMaster::AutoStart);
  invokeAfter(kStopToControlsSeconds, &liftmanager::DelayStoptrainCall);
}

void liftmanager::DelayStoptrainCall() {
  CamCtrlrScript->RaceBtnPanel->setActive(false);
  craneControls->setActive(true);
  invokeAfter(kControlsToCameraSeconds, &liftmanager::settarget);
}

void liftmanager::settarget() {
  craneScript->ChangeTarget(nexttarget);
  camObj->setActive(true);
}

void liftmanager::startTrain_Call() { invokeAfter(kRestartSeconds, &liftmanager::delaycallSTC); }

void liftmanager::delaycallSTC() {
  camObj->setActive(false);
  TrainMoveScript->AutoStart();
  // The exchange reads the old flag and sets it in one go: the first restart calls trainstart, and
  // later ones bring up the continue panel instead.
  if (std::exchange(continuepanelcheck, true)) {
    GameMaster::_instance->continue_panel->setActive(true);
  } else {
    CamCtrlrScript->trainstart();
  }
  craneControls->setActive(false);
  moveCraneOn();
  GadsmeScript::announceCamera(statccam);
}

// The counter rises even when the list has run out. With two positions, the first and second
// restarts place the crane at entries 0 and 1, and the third leaves it hidden.
void liftmanager::moveCraneOn() {
  CraneObj->setActive(false);
  if (cranepointcounter < std::ssize(cranepos)) {
    CraneObj->setPose(cranepos[cranepointcounter]->pose());
    CraneObj->setActive(true);
  }
  ++cranepointcounter;
}

void liftmanager::nextloading() {
  TrainMoveScript->AutoStart();
  CamCtrlrScript->RaceBtnPanel->setActive(true);
}

// From 0 the calls give the following view, then camPos1, camPos2 and camPos3, and 3 wraps to 0
// through (3 + 1) % 4. A counter outside 1 to 3 also gives the following view. The follow script
// is off in a fixed view, where the camera sits at its parent's origin.
void liftmanager::ChangeCamera() {
  const bool isFixed = counter >= 1 && counter <= kFixedViews;
  if (isFixed) {
    camObj->setParent(std::array{camPos1, camPos2, camPos3}[counter - 1]);
    camObj->setLocalPosition({});
    camObj->setLocalRotation({});
  } else {
    camObj->setParent(nullptr);
  }
  SmtFlwScript->setEnabled(!isFixed);
  counter = isFixed ? (counter + 1) % (kFixedViews + 1) : 1;
}

}  // namespace lumbreck
