/*
 * Turns tagged colliders that enter this trigger into lessons. Each lesson holds trains and opens
 * or closes their builders, shows a hand with a text, and waits until the player's action shows in
 * the state of a train or track. On the first train, `lasttrainbool` moves the lessons on from the
 * swipe to the start.
 */
#include "game/modes/conductor/conductor_mode_tutorial.h"

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/modes/conductor/conductor_train.h"
#include "game/modes/conductor/connect_tracks_conductor.h"
#include "game/modes/conductor/game_manager_conductor.h"

namespace lumbreck::track_puzzle {
namespace {

// Either flag stops the train, but a tap changes only `stoptrain`, so the train stays put until
// the lesson clears `tutorial`.
void setHeld(const ConnectTracksconductor& builder, bool held) {
  builder.trainInColScriptt->stoptrain = held;
  builder.trainInColScriptt->tutorial = held;
}

// `canCreate` is asked for fingers and mouse alike, `disabletrack` for the mouse only.
void setOpen(ConnectTracksconductor& builder, bool open) {
  builder.canCreate = open;
  builder.disabletrack = !open;
}

}  // namespace

void conductormodetutorial::onStart() {
  setOpen(*ConnectTracksconductorScrcipt, false);
  setOpen(*ConnectTracksconductorScrcipt2, false);
}

void conductormodetutorial::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kLessonTag)) return;
  other.setEnabled(false);
  // The manager runs the lesson, which may outlast this train's stay in the level.
  Sequence lesson = train2 ? teachStop() : (lasttrainbool ? teachStart() : teachSwipe());
  GameManagerTrainInControlconductor::instance->startSequence(std::move(lesson));
}

Sequence conductormodetutorial::hint(Ref<SceneObject> hand, std::string text, std::function<bool()> isDone) {
  const auto manager = GameManagerTrainInControlconductor::instance;
  hand->setActive(true);
  manager->condutortutorialHint->text = std::move(text);
  manager->conductormodetutorial->setActive(true);
  co_await until(std::move(isDone));
  hand->setActive(false);
  manager->conductormodetutorial->setActive(false);
}

Sequence conductormodetutorial::teachSwipe() {
  // Copied, so that the condition below keeps its own; `at` throws if there are more swipe lessons
  // than entries.
  const TrackInfo lesson = trackInfos.at(counter++);
  // Set before the wait, so that the next trigger brings the start lesson even if the swipe is
  // unfinished.
  lasttrainbool = true;
  setHeld(*ConnectTracksconductorScrcipt, true);
  setOpen(*ConnectTracksconductorScrcipt, true);
  co_await hint(handIcon1, "SWIPE FROM TRAIN TO TRACK TO CREAT JUNCTION",
                [lesson] { return lesson.connectionInfo->haveConnections; });
  ConnectTracksconductorScrcipt2->disabletrack = false;
  setHeld(*ConnectTracksconductorScrcipt, false);
}

Sequence conductormodetutorial::teachStart() {
  const Ref<TrainInColScripttconductor> second = ConnectTracksconductorScrcipt2->trainInColScriptt;
  setHeld(*ConnectTracksconductorScrcipt2, true);
  setOpen(*ConnectTracksconductorScrcipt2, true);
  co_await hint(handIcon2, "TAP ON TRAIN TO START", [second] { return !second->stoptrain; });
  second->tutorial = false;
}

Sequence conductormodetutorial::teachStop() {
  // A player who stopped the train before being asked needs no lesson, and the later ones would not release it.
  const ConnectTracksconductor& firstBuilder = *ConnectTracksconductorScrcipt;
  // `onStart` closes the first builder, so an open one has been opened since, by the swipe lesson
  // or by reaching a new track.
  if (firstBuilder.canCreate || firstBuilder.connectionInfo->haveConnections) co_return;

  const Ref<TrainInColScripttconductor> first = firstBuilder.trainInColScriptt;
  const Ref<TrainInColScripttconductor> second = ConnectTracksconductorScrcipt2->trainInColScriptt;
  first->tutorial = true;
  second->tutorial = true;
  ConnectTracksconductorScrcipt2->disabletrack = false;
  co_await hint(handIcon1, "TAP ON TRAIN TO STOP", [second] { return second->stoptrain; });
  // The second train keeps `tutorial`, so a further tap does not move it before `teachStart`
  // clears that.
  first->tutorial = false;
  ConnectTracksconductorScrcipt2->disabletrack = true;
}

}  // namespace lumbreck::track_puzzle
