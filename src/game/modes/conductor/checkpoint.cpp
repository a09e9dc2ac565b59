/*
 * Acts as one of two triggers, chosen by `trainend`. An edge makes a train that leaves for its
 * destination unable to crash and remembers the exit; for a train coming in it starts a timer that
 * ends this immunity. A destination counts a train with the right number, fails the level for a
 * wrong one, and hides the trains that end their run there. The remembered exit decides whether
 * the next train in is held.
 */
#include "game/modes/conductor/checkpoint.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/modes/conductor/conductor_train.h"
#include "game/modes/track/level_manager.h"

namespace lumbreck::track_puzzle {
namespace {

constexpr float kGraceSeconds = 3;
constexpr float kGraceWhenHeldSeconds = 5;
constexpr float kHoldSeconds = 6;

}  // namespace

void cpposchangeconductor::onStart() { GMScript = Scenes::find<LevelManager>(); }

void cpposchangeconductor::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kCheckedTag)) return;
  traininscript = other.object().get<TrainInColScripttconductor>();
  if (trainend) return passEdge(traininscript);
  if (traininscript) passDestination(*traininscript);
}

void cpposchangeconductor::onTriggerExit(Collider& other) {
  if (trainend || !other.object().hasTag(kCheckedTag)) return;
  const Ref<TrainInColScripttconductor> train = other.object().get<TrainInColScripttconductor>();
  // Trains that start here also leave this trigger, on their way into the level, and must stay
  // visible.
  if (train && train->startNum != startpathnum) train->object().root().setActive(false);
}

void cpposchangeconductor::passDestination(TrainInColScripttconductor& train) {
  if (train.startNum == startpathnum) {
    train.startcollisionavoid = true;
  } else if (train.trainum != TrainPathNum) {
    GMScript->LevelFailed();
  } else if (++*CdTraincounter >= completecounter) {
    GMScript->LevelComplete();
  }
}

void cpposchangeconductor::passEdge(Ref<TrainInColScripttconductor> train) {
  if (train && train->startNum != startpathnum) {
    if (train->trainum != TrainPathNum) return;
    train->startcollisionavoid = true;
    trainoutscreen = true;
    return;
  }
  traininscriptout = train;
  if (trainoutscreen && train) startSequence(hold(train));
  // The delay is chosen before the flag is cleared: 5 seconds after an exit, within the 6 of the
  // hold, otherwise 3.
  startSequence(screenoutfalse(train, trainoutscreen ? kGraceWhenHeldSeconds : kGraceSeconds));
}

Sequence cpposchangeconductor::hold(Ref<TrainInColScripttconductor> train) {
  train->stoptrain = true;
  co_await seconds(kHoldSeconds);
  train->stoptrain = false;
}

Sequence cpposchangeconductor::screenoutfalse(Ref<TrainInColScripttconductor> train, float delaySeconds) {
  co_await seconds(delaySeconds);
  trainoutscreen = false;
  if (train) train->startcollisionavoid = false;
}

// Needs a train to have been seen first.
void cpposchangeconductor::colidtrue() const { traininscript->startcollisionavoid = false; }

void cpposchangeconductor::trainoffdelay() const { traininscript->object().root().setActive(false); }

}  // namespace lumbreck::track_puzzle
