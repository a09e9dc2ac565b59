// The mission manager at a stop: doors, walkers, cameras and the prompts to go on.
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/levels/level_identity.h"
#include "game/missions/game_master.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/services/gadsme_script.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr std::string_view kFootsteps = "boarding_footsteps_loop";
constexpr float kBoardingSeconds = 10;
constexpr float kDoorDelaySeconds = 0.5f;
constexpr float kAlightingSeconds = 7;
constexpr float kDepartureHintSeconds = 4;
constexpr float kCraneDepartureSeconds = 5;

constexpr int kLevelWithoutPrompt = 15;
constexpr bool hintsAtDeparture(int levelId) { return levelId == 14 || levelId == 16; }

}  // namespace

// Sets the door animators of the selected train and plays the sounds on a change alone:
// doorsSfxOpen remembers the last state, so closing closed doors gives no second whistle. Without
// an animator doorsSfxOpen stays untouched, since the test of hasDoors comes first.
void GameMaster::setDoors(bool open) {
  bool hasDoors = false;
  for (const Ref<Animator>& doors : doorAnimators[selectedTrain()]) {
    if (!doors) continue;
    doors->setBool("DoorOpen", open);
    doors->setBool("DoorClosed", !open);
    hasDoors = true;
  }
  // A train that keeps its doors shut, since nobody boards it, makes no sound of them or of feet.
  if (!hasDoors || std::exchange(doorsSfxOpen, open) == open) return;
  if (open) {
    TrainSfx::Play("door_open", 0.8f);
    TrainSfx::LoopFor(kFootsteps, 9, 0.45f);
  } else {
    TrainSfx::SetLoop(kFootsteps, false);
    TrainSfx::Play("guard_whistle", 0.5f);
    TrainSfx::Play("door_close", 0.8f, 1, 0.35f);
  }
}

void GameMaster::DoorsOpenAll() {
  // MissionCompleteMsg sets this flag, so the doors no longer open once the mission is complete.
  if (EnvironmentDstroybool) return;
  setDoors(true);
  TrainCollisionScript& rules = *GetActiveTrainCollisionScript();
  // The order decides when several flags are set: intermediate stop, final station, then cargo or
  // race. openAtIntermediateStation sets the counter to 0, so another call at the same stop does
  // not start the boarding twice.
  if (rules.TrainStopBoolMulti && rules.TrainStopCounter == 1) {
    openAtIntermediateStation(rules);
  } else if (rules.TrainStopBool) {
    openAtFinalStation(rules);
  } else if (rules.cargotrainStopbool || rules.racetrainboolstop) {
    // A cargo or race stop shows no passengers getting out, so there is no wait like the one at
    // the final station.
    invokeAfter(0, &GameMaster::MissionCompleteMsg);
    (rules.cargotrainStopbool ? rules.CargoCompletebool : rules.raceCompletebool) = false;
  }
  setActiveIfSet(OpenDoorBtn, false);
}

// Switches to the door shot and shows the walkers. TrainMoveAgain hides them and brings the main
// camera back after 10 seconds, and the doors close at 10.5.
void GameMaster::openAtIntermediateStation(TrainCollisionScript& rules) {
  for (const auto& shown : {ExitCamera0, EnterPassangerMulti, ExitPassangerMulti}) setActiveIfSet(shown, true);
  // The camera component and, below, its object are both switched off, so TrainMoveAgain has to
  // turn on both.
  MainStaticCamera->get<Camera>()->setEnabled(false);
  // The door shot covers every driving view, so a camera button would do nothing that could be seen.
  if (camctrlr_script) setActiveIfSet(camctrlr_script->CameraBtnPanel, false);
  for (const auto& hidden : {MainStaticCamera, RaceBtnPanel, StationDistinationPointMulti, stationfullstopmulti,
                             MissionFailedColliderMulti}) {
    setActiveIfSet(hidden, false);
  }
  invokeAfter(kBoardingSeconds, &GameMaster::TrainMoveAgain);
  // TrainMoveAgain asks for DoorsClosedAll at the same moment, 10 + 0.5 seconds. A second run is
  // quiet and skips leaveIntermediateStation, because the first has cleared doorsSfxOpen and
  // TrainStopBoolMulti.
  invokeAfter(kBoardingSeconds + kDoorDelaySeconds, &GameMaster::DoorsClosedAll);
  rules.TrainStopCounter = 0;
}

void GameMaster::openAtFinalStation(TrainCollisionScript& rules) {
  ExitCamBool = true;
  for (const auto& hidden : {RaceBtnPanel, StationDistinationPoint, stationfullstop}) setActiveIfSet(hidden, false);
  setActiveIfSet(PassangerExit, true);
  invokeAfter(kAlightingSeconds, &GameMaster::MissionCompleteMsg);
  rules.MissionCompleteBool = false;
  if (camctrlr_script) GadsmeScript::announceCamera(camctrlr_script->CameraExit->findInTree<Camera>(Include::Inactive));
}

void GameMaster::TrainMoveAgain() {
  // Makes the next continue_click take the station path, which leaves the follow camera alone.
  multistation = true;
  for (const auto& hidden : {EnterPassangerMulti, ExitPassangerMulti, ExitCamera0}) setActiveIfSet(hidden, false);
  if (camctrlr_script) setActiveIfSet(camctrlr_script->CameraBtnPanel, true);
  setActiveIfSet(CloseDoorBtn, true);
  doorsCloseAllDelay();
  MainStaticCamera->get<Camera>()->setEnabled(true);
  MainStaticCamera->setActive(true);
}

void GameMaster::doorsCloseAllDelay() { invokeAfter(kDoorDelaySeconds, &GameMaster::DoorsClosedAll); }

void GameMaster::DoorsClosedAll() {
  setDoors(false);
  TrainCollisionScript& rules = *GetActiveTrainCollisionScript();
  // Set while the train stands at an intermediate station; otherwise the doors just shut and the
  // controls come back.
  if (rules.TrainStopBoolMulti) leaveIntermediateStation(rules);
  RaceBtnPanel->setActive(true);
  setActiveIfSet(CloseDoorBtn, false);
}

void GameMaster::leaveIntermediateStation(TrainCollisionScript& rules) {
  TargetObj = TargetObjMulti;
  const int level = LevelIdentity::CurrentId();
  // Level 15 goes on without the panel. Levels 14 and 16 get it together with the finger and the
  // message box, and OFFMsgBox follows 4 seconds later.
  if (level != kLevelWithoutPrompt) continue_panel->setActive(true);
  if (hintsAtDeparture(level)) {
    setActiveIfSet(fingeruP, true);
    setActiveIfSet(MsgBox, true);
    invokeAfter(kDepartureHintSeconds, &GameMaster::OFFMsgBox);
  }
  trainmoveScriipt->BrakesApplyOFF_Click();
  Audio::setListenerPaused(false);
  rules.TrainStopBoolMulti = false;
}

void GameMaster::dismissPrompt() const {
  Audio::setListenerVolume(1);
  continue_panel->setActive(false);
}

void GameMaster::continue_click() {
  // The flag is used up here, so one station stop redirects one click. Any other click ends a
  // camera move: the four flags are cleared and the follow camera returns to its main target.
  if (std::exchange(multistation, false)) return stationcontiune_click();
  dismissPrompt();
  setActiveIfSet(tempcammelobj, false);
  cameramove = farwardcam = backwardcam = lookatobj = false;
  if (!smoothfollowscript) return;
  smoothfollowscript->setEnabled(true);
  smoothfollowscript->target = smoothfollowscript->maintarget;
}

void GameMaster::stationcontiune_click() {
  dismissPrompt();
  RaceBtnPanel->setActive(true);
}

void GameMaster::cranecontiune_click() {
  stationcontiune_click();
  invokeAfter(kCraneDepartureSeconds, &GameMaster::AutoStart);
}

}  // namespace lumbreck
