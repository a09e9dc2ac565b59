/*
 * Decides how fast a train wants to go, when it crashes, and when it comes in. Flags set by the
 * player, the tutorial and the checkpoints feed `wantedSpeed`, where any single hold gives 0,
 * while the car sensors call `crash` on their own train. The timetable runs one waiting sequence
 * for each entry.
 */
#include "game/modes/conductor/conductor_train.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::track_puzzle {

void TrainInColScripttconductor::onEnable() {
  // A train comes in immune each time it is activated; an edge checkpoint lifts this later.
  startcollisionavoid = true;
  TrainContacts::onEnable();
}

float TrainInColScripttconductor::wantedSpeed() const {
  if (tutorial || stoptrain || hasCrashed_) return 0;
  return tutorialspeed ? kTutorialSpeed : kSpeed;
}

void TrainInColScripttconductor::crash() {
  hasCrashed_ = true;
  CollisionWithTrain(true);
}

void TrainInColScripttconductor::meetTrain(SceneObject& other) {
  if (&other.root() != &object().root()) Log::info("pt collided with = {}", other.name());
}

void TrainInColScripttconductor::allcolfalse() const {
  for (const Ref<Collider>& collider : buggycol) collider->setEnabled(false);
}

void TrainInColScripttconductor::maincolfalse() const { ThisColliderr->setEnabled(false); }

void conductortraincollision::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kTrainTag) || &other.object().root() == &object().root()) return;
  // Only its own train's immunity counts, not that of the train it touches.
  if (!traininscrptcndctr->startcollisionavoid) traininscrptcndctr->crash();
}

void Trainconductormanagerconductor::startTimetable() {
  // A second start would send every train in again.
  if (startedAt_) return;
  startedAt_ = Time::now();
  for (const trainspawndata& entry : Traindata) startSequence(sendIn(entry));
}

std::optional<float> Trainconductormanagerconductor::elapsed() const {
  if (!startedAt_) return std::nullopt;
  return static_cast<float>(Time::now() - *startedAt_);
}

Sequence Trainconductormanagerconductor::sendIn(trainspawndata entry) {
  co_await seconds(entry.spawntime);
  entry.Train->setActive(true);
}

}  // namespace lumbreck::track_puzzle
