/*
 * Takes arriving trains off the board and tells the controller when enough are in or one is in the
 * wrong place. A `traindetector` counts for itself, or hands its arrivals to a shared
 * `LevelComplete`.
 */
#include "game/modes/manager/arrivals.h"

#include "engine/physics/collider.h"
#include "game/modes/manager/game_manager.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/ai_train_collision.h"

namespace lumbreck::manager {
namespace {

/// Empty for anything but a train's engine.
Ref<AiTrainCollision> trainOf(const Collider& collider) {
  return collider.object().hasTag(kAiTrainTag) ? collider.object().get<AiTrainCollision>() : nullptr;
}

}  // namespace

void LevelComplete::countArrival() {
  ++TRainCounter;
  onArrival();
  // Later arrivals pass this test too; the controller ignores them once the level is over.
  if (TRainCounter >= LevelCompletCounter && GAmeManager::_instace) GAmeManager::_instace->LevelComplete();
}

void LevelComplete::onTriggerEnter(Collider& other) {
  const Ref<AiTrainCollision> train = trainOf(other);
  if (!train) return;
  countArrival();
  train->trainAIMangr->setActive(false);
  other.object().setActive(false);
}

void traindetector::onTriggerEnter(Collider& other) {
  const Ref<AiTrainCollision> train = trainOf(other);
  if (!train || train->startNum == startpathnum) return;
  train->trainAIMangr->setActive(false);
  if (train->trainum != TrainPathNum) {
    return GAmeManager::_instace->failBecause("A train went the wrong way. Send each to the shed of its colour.");
  }
  ++CdTraincounter;
  // With a shared count of 5, three trains at one end and two at another complete the level.
  if (arrivals) {
    arrivals->countArrival();
  } else if (CdTraincounter >= completecounter) {
    GAmeManager::_instace->LevelComplete();
  }
}

}  // namespace lumbreck::manager
