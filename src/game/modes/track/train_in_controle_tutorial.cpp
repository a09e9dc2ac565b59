/*
 * Stops the train at lesson triggers, waits until the player has done what is taught, and drives
 * on. The flag canCreate2 of ConnectTracks is off from the start, on during a junction lesson and
 * off after it, while the fast-forward lesson leaves it on.
 */
#include "game/modes/track/train_in_controle_tutorial.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/modes/track/connect_tracks.h"
#include "game/modes/track/game_manager_train_in_control.h"
#include "game/modes/track/puzzle_train.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr int kFastForwardLevel = 2;
constexpr float kSpeedAfterLesson = 20;

}  // namespace

void TrainInControleTutorial::onStart() {
  lvl2 = kTrackRules.levelNumber() == kFastForwardLevel;
  ConnectTracks::instance->canCreate2 = false;
}

void TrainInControleTutorial::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kLessonTag)) return;
  // Switched off so that the same trigger doesn't start a second lesson.
  other.setEnabled(false);
  // On level 2 the first trigger teaches fast-forward and clears lvl2, so later ones teach
  // junctions.
  startSequence(std::exchange(lvl2, false) ? teachFastForward() : teachJunction());
}

Sequence TrainInControleTutorial::teachFastForward() {
  const Ref<GameManagerTrainInControl> manager = GameManagerTrainInControl::instance;
  // Read first, since the consist's speed follows its cars' down to nothing.
  const float speed = trainInControlTrainManager->Speed;
  setSpeedOfAll(trainSplineControllers, 0);
  for (const auto& part : {manager->TurorialPanal, manager->racebtn, manager->handicon}) part->setActive(true);
  Audio::setListenerPaused(true);

  co_await until([manager] { return manager->pressing; });
  manager->TurorialPanal->setActive(false);
  manager->handicon->setActive(false);
  setSpeedOfAll(trainSplineControllers, speed);
  Audio::setListenerPaused(false);
  ConnectTracks::instance->canCreate2 = true;
}

Sequence TrainInControleTutorial::teachJunction() {
  // Chosen before the next line moves the counter on, or lesson 0 would get the hand of lesson 1.
  // That line throws if there are more junction lessons than trackInfos.
  const Ref<SceneObject> hand = counter == 1 ? handIcon2 : handIcon1;
  const TrackInfo lesson = trackInfos.at(counter++);
  setSpeedOfAll(trainSplineControllers, 0);
  hand->setActive(true);
  lesson.connectionStrip->setActive(true);
  ConnectTracks::instance->canCreate2 = true;

  co_await until([&lesson] { return lesson.connectionInfo->haveConnections; });
  // A fixed speed, unlike the fast-forward lesson, which restores the one it found.
  setSpeedOfAll(trainSplineControllers, kSpeedAfterLesson);
  lesson.connectionStrip->setActive(false);
  hand->setActive(false);
  ConnectTracks::instance->canCreate2 = false;
}

}  // namespace lumbreck::track_puzzle
