// The trigger rules that act at every physics step: the stops.
#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/train/rules/stop_judge.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

// Speeds are in units a second, decelerations in units a second each second.

/// A stop ignores a train that is this fast.
constexpr float kRunThroughSpeed = 32;
constexpr float kPlainStopSpeed = 0.5f;
// Ten times stricter than a plain stop: at 0.3 a plain stop already counts, a judged one does not.
constexpr float kJudgedStopSpeed = 0.05f;
// Multiplied by the step time before use, so the braking does not depend on the step rate. A train
// at 16 needs four seconds to stand.
constexpr float kApproachDeceleration = 4;
constexpr float kFullStopDeceleration = 17;
constexpr float kFullStopHoldSeconds = 2;

}  // namespace

// Full stops and cargo junctions come before the speed check and so act at any speed. The stops
// below it are skipped at 32 or more.
void TrainCollisionScript::onTriggerStay(Collider& other) {
  if (!_trainMove) findTrain();
  const SceneObject& trigger = other.object();
  if (trigger.hasTag("FullStop")) stayAtFullStop(other);
  if (trigger.hasTag("CargoTrackChangeRight")) followCargoJunction(other, JunctionSide::Right);
  if (trigger.hasTag("CargoTrackChangeLeft")) followCargoJunction(other, JunctionSide::Left);
  if (speed() >= kRunThroughSpeed) return;

  const Ref<StopJudge> zone = StopJudge::ForCollider(other);
  const bool zoneEndsMission = zone && zone->CompletesPassengerMission();
  // A zone that completes the passenger mission makes this the final stop whatever the trigger's
  // tag is. A "StopPoint" tag without such a zone falls back on the shared judge.
  if (zoneEndsMission || trigger.hasTag("StopPoint")) stayAtFinalStop(zoneEndsMission ? zone : StopJudge::Instance());
  if (trigger.hasTag("StopPointMulti")) stayAtIntermediateStop();
  if (trigger.hasTag("cargostoppoint")) {
    stayAtFreightStop(zone, cargotrainStopbool, &TrainCollisionScript::arriveWithCargo);
  }
  if (trigger.hasTag("unloadingdstop")) {
    stayAtFreightStop(zone, Cargounloadbool, &TrainCollisionScript::arriveForUnloading);
  }
}

// A train that has stood at an intermediate stop is heard again as it pulls out.
void TrainCollisionScript::onTriggerExit(Collider& other) {
  if (other.object().hasTag("StopPointMulti")) Audio::setListenerPaused(false);
}

// While a passenger judge is running, it decides whether the stop counts, and the train gets no
// braking help. Otherwise being slow enough is all it takes, and the train is slowed for the
// driver.
void TrainCollisionScript::stayAtFinalStop(Ref<StopJudge> zone) {
  if (zone && zone->isRunning() && zone->CompletesPassengerMission()) {
    // The judge is asked only once the train is at 0.05 or less, and the cars are halted only if
    // it accepts the stop.
    if (speed() <= kJudgedStopSpeed && zone->TryHandleStop(*this)) stopAllCars();
    if (TrainStopBool) Audio::setListenerPaused(true);
    return;
  }
  if (speed() <= kPlainStopSpeed) {
    TrainStopBool = true;
    MissionCompleteBool = true;
    stopAllCars();
  }
  slowDownForApproach();
}

void TrainCollisionScript::stayAtIntermediateStop() {
  if (speed() <= kPlainStopSpeed) {
    TrainStopBoolMulti = true;
    // Set rather than counted up, since this runs again at every step that the train stands here.
    TrainStopCounter = 1;
    stopAllCars();
    setActiveIfSet(fullstopObj, false);
  }
  slowDownForApproach();
}

// `stopped` is a reference to the flag that `arrive` sets, so the check after the call sees an
// arrival in the same step. A copy would still hold the old value.
void TrainCollisionScript::stayAtFreightStop(Ref<StopJudge> zone, const bool& stopped,
                                             void (TrainCollisionScript::*arrive)()) {
  if (zone && zone->IsLive()) {
    if (speed() <= kJudgedStopSpeed && zone->TryHandleStop(*this)) (this->*arrive)();
    if (stopped) Audio::setListenerPaused(true);
    return;
  }
  if (speed() <= kPlainStopSpeed) (this->*arrive)();
  slowDownForApproach();
}

void TrainCollisionScript::arriveWithCargo() {
  cargotrainStopbool = true;
  CargoCompletebool = true;
  stopAllCars();
}

void TrainCollisionScript::arriveForUnloading() {
  // The manager's speed and the throttle are cleared along with the cars, so that no drive is left
  // over to set them moving again.
  if (_trainManagerComp) _trainManagerComp->Speed = 0;
  closeThrottle();
  Cargounloadbool = true;
  stopAllCars();
  setActiveIfSet(fullstopObj, false);
}

void TrainCollisionScript::stayAtFullStop(const Collider& trigger) {
  invokeAfter(kFullStopHoldSeconds, &TrainCollisionScript::stoptrainfinal);
  if (_trainManagerComp) _trainManagerComp->Speed = 0;
  closeThrottle();
  // With a step of 0.02 seconds this takes 0.34 off the speed each time. Once `stoptrainfinal` has
  // set the flag, the infinite amount takes all of it in one step.
  slowCars(Oncespeeddecrese ? kInfinity : kFullStopDeceleration * Time::step());
  // Remembered so that the delayed `stoptrainfinal`, and some of the arrivals, can switch this
  // trigger's object off.
  fullstopObj = trigger.object();
}

void TrainCollisionScript::stoptrainfinal() {
  Oncespeeddecrese = true;
  closeThrottle();
  setActiveIfSet(fullstopObj, false);
}

float TrainCollisionScript::speed() const { return TrainsplineController->speed(); }

// The speed never falls below zero: 0.05 less 0.08 gives 0, and so does any finite speed less
// infinity, which is how `stopAllCars` works. Empty entries are passed over.
void TrainCollisionScript::slowCars(float amount) const {
  if (!_trainMove) return;
  for (const Ref<SplineController>& car : _trainMove->splineController) {
    if (car) car->setSpeed(std::max(car->speed() - amount, 0.f));
  }
}

void TrainCollisionScript::stopAllCars() const { slowCars(kInfinity); }

void TrainCollisionScript::slowDownForApproach() const {
  const Ref<TrainMove> cab = gamasterScript ? gamasterScript->trainmoveScriipt : nullptr;
  // The automatic slowing stands back while the driver brakes, so the two do not add up. Without a
  // cab there is none, but the sound is paused all the same.
  if (cab && !cab->ApplyBrakesBool) slowCars(kApproachDeceleration * Time::step());
  // Only the sounds that ignore the pause go on, until the doors close or the train pulls out.
  Audio::setListenerPaused(true);
}

void TrainCollisionScript::closeThrottle() const {
  if (_trainMove && _trainMove->ScrollbarSize) _trainMove->ScrollbarSize->setValue(0);
}

}  // namespace lumbreck
