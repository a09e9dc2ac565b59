/*
 * Ties the film to a driving level and gives the level back afterwards. bind() runs once as a
 * sequence: it finds the train, fills in the film's subjects, stops the level's own opening,
 * attaches the handlers and then starts the film. From there control returns through the film's
 * events, which the handlers turn into calls on the train, the game master and the camera rig. The
 * end goes either to CompleteJourney, which shows the mission's result, or to ReturnToGameplay,
 * which hands over the controls. Both put back the signal lamps and the polling from flags saved
 * before the film began.
 */
#include "game/presentation/film/station_opening_train_adapter.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/input_dispatcher.h"
#include "game/missions/game_master.h"
#include "game/missions/passengers/boarding_walker.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/film/station_cutscene_audio.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/sound/train_audio.h"
#include "game/presentation/sound/train_engine_sound.h"
#include "game/services/gadsme_script.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

// The services' canvases outlive the scene and are left alone: an advertisement must stay closable.
template <class T>
std::vector<Ref<T>> allIn(const Scene& scene) {
  std::vector<Ref<T>> found = Scenes::findAll<T>();
  // Scenes are told apart by address, so a component stays only if it lives in this very scene.
  std::erase_if(found, [&](const Ref<T>& component) { return &component->object().scene() != &scene; });
  return found;
}

// Gives null when the list is empty or holds nothing active. Of two equally near objects the
// earlier one stays, as the comparison is strict.
Ref<SceneObject> nearestActive(const std::vector<Ref<SceneObject>>& objects, Vec3 point) {
  Ref<SceneObject> nearest;
  for (const Ref<SceneObject>& object : objects) {
    if (!object || !object->isActive()) continue;
    if (!nearest || distance(object->position(), point) < distance(nearest->position(), point)) nearest = object;
  }
  return nearest;
}

/// The engine, the horn and the brakes, the engine's start, and the seven layers of wheels, wind and surroundings.
std::vector<Ref<AudioSource>> soundsOf(const TrainMove& train) {
  std::vector sources{train.TrainSound};
  // Inactive holders are searched too: the list is built once, before the film, and has to include
  // sounds that are switched on later.
  for (const Ref<SceneObject>& holder : {train.TrainIdleSound, train.TrainHornSound, train.TrainBrakeSound}) {
    if (holder) std::ranges::copy(holder->findAllInTree<AudioSource>(Include::Inactive), std::back_inserter(sources));
  }
  for (const Ref<TrainEngineSound>& start : train.object().findAllInTree<TrainEngineSound>(Include::Inactive)) {
    sources.push_back(start->A1);
  }
  if (const Ref<TrainAudio> mix = train.object().get<TrainAudio>()) {
    std::ranges::copy(mix->layers(), std::back_inserter(sources));
  }
  return sources;
}

void ActivateControl(Ref<SceneObject> panel) {
  if (!panel) return;
  // The walk goes up to the root because a panel stays hidden under an inactive or transparent
  // holder, however it is set itself.
  for (Ref<SceneObject> holder = panel; holder; holder = holder->parent()) {
    holder->setActive(true);
    if (const auto canvas = holder->get<ui::Canvas>()) {
      canvas->setEnabled(true);
      canvas->takesTouches = true;
    }
    for (const Ref<ui::Group>& group : holder->getAll<ui::Group>()) {
      group->alpha = 1;
      group->interactable = group->takesTouches = true;
    }
  }
  for (const Ref<ui::Control>& control : panel->findAllInTree<ui::Control>()) {
    control->setEnabled(true);
    control->interactable = true;
  }
}

}  // namespace

// Each early return comes before anything in the level has been changed, so a level that cannot be
// bound keeps its usual opening.
Sequence StationOpeningTrainAdapter::bind() {
  intro = object().get<StationOpeningCutscene>();
  // Has to be set before the wait below, or the film could start by itself with no target.
  intro->playOnStart = false;
  co_await nextFrame();
  // The film may have been destroyed or switched off during the frame that was waited for.
  if (!intro || !intro->isRunning()) co_return;

  cameraController = object().get<CameraControllerScript>();
  movement = Scenes::find<TrainMove>();
  if (cameraController) master = cameraController->GameMasterScript;
  if (!master || !movement || !movement->TrainManagerScript) {
    co_return Log::warning("Station intro adapter could not find its train bindings; keeping the existing opening.");
  }
  const Ref<TrainCarManager> engine = movement->leadingCar();
  intro->target = engine ? engine->Waggon->object() : master->TrainObj;
  if (!intro->target) co_return;

  // This goes first because it may clear fullJourney, which the next two steps read to decide what
  // to stop.
  findSubjects();
  stopLevelsOwnOpening();
  listWhatToSuspend();
  Time::setScale(1);
  // The lamps' own flags are saved before the lines below overwrite them, and restoreSignals()
  // puts them back at the end.
  signalWasActive = master->TrafficSignal->isActiveSelf();
  greenWasActive = master->Greenlight->isActiveSelf();
  master->TrafficSignal->setActive(true);
  master->Greenlight->setActive(false);
  // Handlers are attached before Play(), so that an event raised while it starts is not missed.
  attachHandlers();
  intro->Play();
}

void StationOpeningTrainAdapter::findSubjects() {
  intro->destination = destinationOverride;
  if (!intro->destination) intro->destination = master->stationfullstop ? master->stationfullstop : master->TargetObj;
  intro->junction =
      junctionOverride ? junctionOverride : nearestActive(master->TrackChangeObject, intro->target->position());
  // Without a destination the journey could not end at one, so the film is cut down to its opening
  // and later steps see the lowered flag.
  if (intro->fullJourney && !intro->destination) {
    Log::warning("No destination found; playing the opening only.");
    intro->fullJourney = false;
  }
  intro->sourceCamera = cameraController->StaticCameraObj->get<Camera>();
  intro->doorAnimators = movement->TrainManagerScript->object().findAllInTree<Animator>();
  if (const auto sound = object().get<StationCutsceneAudio>()) sound->gameplaySources = soundsOf(*movement);
}

// Takes away the timed calls that would open doors, start the train or move the camera in the
// middle of the film. The camera controller loses all of its timers, the master just the ones
// named here.
void StationOpeningTrainAdapter::stopLevelsOwnOpening() {
  cameraController->cancelAllInvokes();
  for (const auto step : {&GameMaster::DoorsOpenAll, &GameMaster::DoorsClosedAll, &GameMaster::AutoStart}) {
    master->cancelInvoke(step);
  }
  // Remembered so that resumeChecks() restarts the master's polling only when it was stopped here.
  masterChecksSuspended = intro->fullJourney;
  if (masterChecksSuspended) master->cancelInvoke(&GameMaster::checkrepeat);
  const CameraControllerScript& rig = *cameraController;
  for (const auto& shown : {rig.AnimationCameraObj, rig.CustomizationCamera, rig.EnterPassanger})
    setActiveIfSet(shown, false);
}

void StationOpeningTrainAdapter::listWhatToSuspend() {
  intro->controlsToSuspend = {movement, cameraController};
  // For an opening alone the master keeps running; on a full journey it is suspended along with
  // the driver's controls.
  if (intro->fullJourney) intro->controlsToSuspend.emplace_back(master);
  intro->gameplayCanvases = allIn<ui::Canvas>(object().scene());
  intro->camerasToSuspend = allIn<Camera>(object().scene());
}

void StationOpeningTrainAdapter::attachHandlers() {
  intro->onSpeedChanged.subscribe(this, &StationOpeningTrainAdapter::SetSpeed);
  intro->onBoarding.subscribe(this, &StationOpeningTrainAdapter::BoardPassengers);
  intro->onDoorsClosed.subscribe(this, &StationOpeningTrainAdapter::CloseDoors);
  intro->onSignalGreen.subscribe(this, &StationOpeningTrainAdapter::SignalGreen);
  intro->onJunction.subscribe(this, &StationOpeningTrainAdapter::ChooseJunction);
  intro->onArrival.subscribe(this, &StationOpeningTrainAdapter::ExitPassengers);
  intro->onJourneyCompleted.subscribe(this, &StationOpeningTrainAdapter::CompleteJourney);
  intro->onCompleted.subscribe(this, &StationOpeningTrainAdapter::ReturnToGameplay);
  intro->onCancelled.subscribe(this, &StationOpeningTrainAdapter::ReturnToGameplay);
  bound = true;
}

// Cancelling comes before unsubscribing, so that ReturnToGameplay still hears of it and the level
// gets its controls back. Clearing the flag makes a second call do nothing, as does a binding that
// never got as far as its handlers.
void StationOpeningTrainAdapter::onDisable() {
  if (!std::exchange(bound, false) || !intro) return;
  // A level that is being left has nothing to hand back.
  if (!isDestroying()) intro->Cancel();
  intro->unsubscribeAll(*this);
}

// TrainMove is suspended during the film, so the speed is written straight to the manager and to
// the spline controller of each car.
void StationOpeningTrainAdapter::SetSpeed(float speed) {
  if (!movement) return;
  movement->TrainManagerScript->Speed = speed;
  for (const Ref<SplineController>& car : movement->splineController) {
    if (car) car->setSpeed(speed);
  }
}

void StationOpeningTrainAdapter::BoardPassengers() {
  const Ref<SceneObject> passengers = cameraController->EnterPassanger;
  setActiveIfSet(passengers, true);
  intro->boardingFocus = boardingFocusOverride;
  const Ref<Character1Enter> walker = passengers ? passengers->findInTree<Character1Enter>() : nullptr;
  // With an override, or without a walker, the offset keeps the side it was given.
  if (intro->boardingFocus || !walker) return;
  intro->boardingFocus = walker->Target2 ? walker->Target2 : walker->object();
  // Puts the camera on the side where the passengers are. With an offset of 9, a walker at x = -3
  // in the target's axes gives -9, and one at x = 3 gives 9.
  intro->boardingOffset.x =
      std::copysign(intro->boardingOffset.x, intro->target->toLocal(walker->object().position()).x);
}

void StationOpeningTrainAdapter::CloseDoors() {
  setActiveIfSet(cameraController->EnterPassanger, false);
  // Called directly, since the timed call to it was cancelled before the film.
  master->DoorsClosedAll();
}

void StationOpeningTrainAdapter::SignalGreen() {
  master->TrafficSignal->setActive(true);
  master->Greenlight->setActive(true);
}

void StationOpeningTrainAdapter::ChooseJunction() {
  if (junctionChoice == JunctionChoice::Left) master->TrainMoveLeft();
  if (junctionChoice == JunctionChoice::Right) master->TrainMoveRight();
}

void StationOpeningTrainAdapter::ExitPassengers() {
  SetSpeed(0);
  Audio::setListenerPaused(false);
  setActiveIfSet(master->PassangerExit, true);
}

void StationOpeningTrainAdapter::CompleteJourney() {
  // The exchange stands last, so a call turned away by the earlier conditions does not use up the
  // single completion.
  if (!intro->JourneyCompleted() || !master || std::exchange(completionSent, true)) return;
  SetSpeed(0);
  restoreSignals();
  if (const auto rules = master->GetActiveTrainCollisionScript()) rules->MissionCompleteBool = false;
  // The message is sent directly below; a timed one still waiting would send it a second time.
  master->cancelInvoke(&GameMaster::MissionCompleteMsg);
  // Unless it goes, the start screen that the film never showed would cover the result.
  setActiveIfSet(master->LoadingScreen, false);
  cameraController->StaticCameraObj->setActive(true);
  movement->ScrollbarSize->setValue(0);
  resumeChecks();
  master->MissionCompleteMsg();
}

// Serves completion and cancelling alike, so it may run at any point of the film, even before the
// train has moved.
void StationOpeningTrainAdapter::ReturnToGameplay() {
  if (!cameraController || !master) return;
  restoreSignals();
  resumeChecks();
  CameraControllerScript& rig = *cameraController;
  // A Suspension gives a component back as it was, which may be switched off, so what the player
  // needs is switched on outright here and below.
  rig.setEnabled(true);
  for (const auto& hidden : {rig.EnterPassanger, rig.AnimationCameraObj, rig.CustomizationCamera, rig.TutorialPanel,
                             rig.SkipBtn, master->LoadingScreen}) {
    setActiveIfSet(hidden, false);
  }
  for (const auto& panel : {rig.RaceBtnPanel, rig.DoorBtnsPanel, rig.CameraBtnPanel}) ActivateControl(panel);
  rig.StaticCameraObj->setActive(true);
  intro->sourceCamera->setEnabled(true);
  GadsmeScript::announceCamera(intro->sourceCamera);
  if (const auto dispatcher = Scenes::find<ui::InputDispatcher>(Include::Inactive)) {
    dispatcher->object().setActive(true);
    dispatcher->setEnabled(true);
  }
  Time::setScale(1);
  // These timers belong to the level's opening and would otherwise act on a train that the player
  // is already driving.
  rig.cancelInvoke(&CameraControllerScript::GMTrainAutoStart);
  master->cancelInvoke(&GameMaster::DoorsClosedAll);
  if (!movement) return;
  movement->setEnabled(true);
  movement->trainstop = false;
  ActivateControl(movement->ScrollbarSize->object());
  // A film ended during boarding leaves the lever at 0 and the train standing; after departure it
  // is set to handoffThrottle, 0.15 by default, so the train keeps pulling.
  movement->ScrollbarSize->setValue(intro->DepartureStarted() ? handoffThrottle : 0);
}

void StationOpeningTrainAdapter::restoreSignals() {
  master->TrafficSignal->setActive(signalWasActive);
  master->Greenlight->setActive(greenWasActive);
}

// The camera controller lost its timers in both kinds of film, so its polling restarts regardless.
// The master's restarts once at most, and not at all if it was left running.
void StationOpeningTrainAdapter::resumeChecks() {
  if (std::exchange(masterChecksSuspended, false)) master->startPolling();
  cameraController->startPolling();
}

}  // namespace lumbreck
