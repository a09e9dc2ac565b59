/*
 * Ends a run when the player's train touches the goal or something it can crash into. Each outcome
 * settles the verdict at once and calls the level manager again after a delay to show it. Other
 * objects report crashes through CollisionWithTrain, which also stops the train.
 */
#include "game/modes/track/puzzle_train.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/modes/track/level_manager.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kSettleSeconds = 0.3f;
constexpr float kResultDelaySeconds = 1.2f;

}  // namespace

void setSpeedOfAll(std::span<const Ref<SplineController>> controllers, float speed) {
  for (const Ref<SplineController>& controller : controllers) {
    if (controller) controller->setSpeed(speed);
  }
}

void TrainInControlTrainManager::onWake() {
  TrainManager::onWake();
  for (const Ref<TrainCarManager>& car : cars)
    setSpeedOfAll(std::array{car->Waggon, car->FrontAxis, car->BackAxis}, Speed);
}

void TrainInControlTrainManager::soundHorn() const {
  // A horn sounds on being shown, so all are hidden first; otherwise drawing the same one twice
  // would stay silent. The list must reach the index drawn.
  for (const Ref<SceneObject>& each : horn) each->setActive(false);
  horn.at(Random::shared().rangeInt(0, kHornChoices))->setActive(true);
}

void TrainContacts::onEnable() {
  // Cleared on each enabling, so contacts in the next 0.3 seconds are ignored.
  TriggerStartBool = false;
  if (!ThisColliderr) ThisColliderr = object().get<Collider>();
  if (!levelManager) levelManager = Scenes::find<LevelManager>();
  invokeAfter(kSettleSeconds, &TrainContacts::delaySetBool);
}

void TrainContacts::delaySetBool() {
  TriggerStartBool = true;
  setActiveIfSet(SounddGoing, true);
  setActiveIfSet(SounddHorn, true);
}

void TrainContacts::onTriggerEnter(Collider& other) {
  if (!TriggerStartBool) return;
  if (other.object().hasTag(kTrainTag)) meetTrain(other.object());
  if (other.object().hasTag(kGoalTag)) reachGoal();
}

void TrainContacts::reachGoal() {
  setActiveIfSet(SounddGoing, false);
  setActiveIfSet(SounddBreak, true);
  setSpeedOfAll(splineController, 0);
  // The first verdict stands, so a crash in the 1.2 seconds before the result is shown can't turn
  // the win into a loss.
  if (levelManager) levelManager->settle(Verdict::Won);
  invokeAfter(kResultDelaySeconds, &TrainContacts::LevelComplete_Click);
}

void TrainContacts::failSoon() {
  if (levelManager) levelManager->settle(Verdict::Lost);
  invokeAfter(kResultDelaySeconds, &TrainContacts::LevelFailed_Click);
}

void TrainContacts::CollisionWithTrain(bool explosion) {
  failSoon();
  setSpeedOfAll(splineController, 0);
  setActiveIfSet(SounddGoing, false);
  if (explosion) setActiveIfSet(Explosion, true);
  setActiveIfSet(SounddExplosion, true);
}

void TrainContacts::LevelComplete_Click() {
  if (levelManager) levelManager->LevelComplete();
}

void TrainContacts::LevelFailed_Click() {
  if (levelManager) levelManager->LevelFailed();
}

void TrainInColScriptt::onEnable() {
  object().setLocalPosition({object().localPosition().x, kPlace.y, kPlace.z});
  TrainContacts::onEnable();
}

void TrainInColScriptt::meetTrain(SceneObject& other) {
  Log::info("pt collided with = {}", other.name());
  // This only settles the loss; stopping the train and the crash sound belong to
  // CollisionWithTrain, which a moving computer-driven train calls on its own contact.
  failSoon();
}

}  // namespace lumbreck::track_puzzle
