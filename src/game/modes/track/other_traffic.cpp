/*
 * Turns contacts into train movement and crashes. A trigger passes on only contacts with the
 * player's tag, and its onPlayerTrain starts trains or boats or reports a crash. Crashes reach the
 * player's train through ConnectTracks::instance, which has to be set by then.
 */
#include "game/modes/track/other_traffic.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/modes/track/connect_tracks.h"
#include "game/modes/track/puzzle_train.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kStopDelaySeconds = 1;

}  // namespace

void PlayerTrainTrigger::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kPlayerTrainTag)) onPlayerTrain();
}

void AiTrainController::onEnable() {
  const Vec3 place = object().localPosition();
  object().setLocalPosition({place.x, place.y, kDepth});
}

void AiTrainController::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kTrainTag)) return;
  Log::info("at collided with = {}", other.object().name());
  CollisionWithTrain();
}

// The front controller's speed stands for the whole train, so the list needs at least one entry. A
// train at rest causes no crash, and since a crash sets the speed to 0, a second contact ends
// here.
void AiTrainController::CollisionWithTrain() {
  if (splineController.front()->speed() == 0) return;
  setSpeedOfAll(splineController, 0);
  // False, because the explosion shown is this train's own.
  ConnectTracks::instance->trainInColScriptt->CollisionWithTrain(false);
  setActiveIfSet(Explosion, true);
}

void AiTrainManager::StartTrain(float speed) { setSpeedOfAll(splineControllerArray, speed); }

void AiTrainManager::StopTrain() { invokeAfter(kStopDelaySeconds, &AiTrainManager::Stop); }

void AiTrainDestroy::Destroy() { object().destroy(); }

void TrainTrigger::onStart() {
  for (const Ref<AiTrainManager>& train : aiTrainManager) train->StopTrain();
}

void TrainTrigger::onPlayerTrain() {
  for (const Ref<AiTrainManager>& train : aiTrainManager) {
    if (train) train->StartTrain(wantedSpeed);
  }
}

void BoatTrigger::onPlayerTrain() { setSpeedOfAll(splineControllers, speed); }

void Obstacle::onPlayerTrain() { ConnectTracks::instance->trainInColScriptt->CollisionWithTrain(true); }

}  // namespace lumbreck::track_puzzle
