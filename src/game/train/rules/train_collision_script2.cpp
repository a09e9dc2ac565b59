/*
 * Turns the tag of a trigger that the collider enters into a call of one handler, found in a table
 * by `actionFor`. Some handlers switch a notice, a button or other traffic on at once. A missed
 * station and a crash instead begin a chain of delayed calls that ends in `LevelFailDelay`, which
 * raises the failure flag. Success comes by another path: `onTriggerStay` watches the speed inside
 * a stop point and raises the stop and completion flags together.
 */
#include "game/train/rules/train_collision_script2.h"

#include "game/missions/mission_fail_reason.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/events/crossing_props.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kStopSpeed = 0.1f;
// Counted from the moment the wrecks appear, not from the hit.
constexpr float kWreckToFailureSeconds = 6.5f;

}  // namespace

void TrainCollisionScript2::onTriggerEnter(Collider& other) {
  using Self = TrainCollisionScript2;
  static constexpr TagRule<void (Self::*)()> kRules[] = {
      {"MissionFailed", &Self::missStation},
      {"SpeedLimit", &Self::showSpeedLimit},
      {"AiTrain", &Self::startAiTrain},
      {"TrackBusy", &Self::showBusyTrack},
      {"TrackChange", &Self::showJunctionButton},
      {"TrackChnage1", &Self::showNextJunctionButton},
      {"AiTrainCol", &Self::hitAiTrain},
      {"trafficCar", &Self::startRoadCrossing},
      {"Deer", &Self::startAnimals},
  };
  // A collider whose tag has no rule gets a null member pointer here and is ignored.
  if (const auto rule = actionFor(kRules, other)) (this->*rule)();
}

void TrainCollisionScript2::onTriggerStay(Collider& other) {
  // A train that rolls through faster than 0.1 leaves the flags alone, while one at exactly 0.1
  // counts as stopped and loses its last creep below.
  if (!other.object().hasTag("StopPoint") || TrainsplineController->speed() > kStopSpeed) return;
  TrainStopBool = true;
  MissionCompleteBool = true;
  TrainsplineController->setSpeed(0);
}

void TrainCollisionScript2::missStation() {
  reportMissedStation();
  invokeAfter(kMissedStationSeconds, &TrainCollisionScript2::LevelFailDelay);
}

void TrainCollisionScript2::showSpeedLimit() { SpeedLimitUI->setActive(true); }

void TrainCollisionScript2::showBusyTrack() { TrackBusyUI->setActive(true); }

void TrainCollisionScript2::showJunctionButton() { TrackChangeRightButton->setActive(true); }

void TrainCollisionScript2::showNextJunctionButton() {
  // The index moves on only after a button was shown: with `i` at 0, entry 0 appears and `i`
  // becomes 1, but an empty result leaves it at 0.
  const Ref<SceneObject> button = entryAt(TrackChangeButtons, i);
  if (!button) return;
  button->setActive(true);
  ++i;
}

void TrainCollisionScript2::startAiTrain() {
  TrainAiControllerzzScript->setEnabled(true);
  TrainAiControllerzzScript->AiTrainStartBool = true;
}

void TrainCollisionScript2::startRoadCrossing() { startRoadCars(); }

void TrainCollisionScript2::startAnimals() {
  for (const Ref<DeerRun>& animal : DeerRunArray) animal->setEnabled(true);
}

void TrainCollisionScript2::hitAiTrain() {
  crashFlash();
  // The failure follows 7 seconds after the hit: 0.5 until the wrecks, then 6.5 more.
  invokeAfter(kTrainCrashSeconds, &TrainCollisionScript2::DelayTrainActive);
}

void TrainCollisionScript2::DelayTrainActive() {
  replaceWithWreck(AiTrainManager, DupAITrainPos);
  replaceWithWreck(TrainManager, DupPlayerTrainPos);
  invokeAfter(kWreckToFailureSeconds, &TrainCollisionScript2::LevelFailDelay);
}

void TrainCollisionScript2::LevelFailDelay() {
  MissionFailReason::Set(kHitObstacle);
  MissionFailedBool = true;
}

}  // namespace lumbreck
