/*
 * Paces the rival through one running sequence and settles the race at the first tagged train over
 * the line. `trainspeedmanager` holds whichever sequence is current, the opening wait or the
 * pacing, so stopping it halts the rival's progress in either phase. Speed lives in two places,
 * the rival's `TrainManager` and its separate cars, and a stop or a bump has to change both.
 */
#include "game/world/race/race_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/train/rules/tag_rules.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/train_move.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck {
namespace {

constexpr float kReleaseSeconds = 10;
constexpr int kFirstFastTrain = 2;
constexpr float kNewTrainNoticeSeconds = 5;
constexpr float kRestartSpeed = 5;

constexpr float kSpeedOverTheLine = 10;
constexpr float kRunOutSeconds = 2;
constexpr float kRunOutSpeed = 5;

}  // namespace

TrainAiControllerzz& racemanager::follower() const { return *Aitrain->get<TrainAiControllerzz>(); }

float& racemanager::rivalSpeed() const { return Aitrain->get<TrainManager>()->Speed; }

void racemanager::onStart() {
  Traincolscript = GameMaster::_instance->GetActiveTrainCollisionScript();
  NewTrainMsg->setActive(false);
  trainspeedmanager = startSequence(openRace());
}

Sequence racemanager::openRace() {
  co_await seconds(kReleaseSeconds);
  if (selectedTrain() < kFirstFastTrain) {
    NewTrainMsg->setActive(true);
    invokeAfter(kNewTrainNoticeSeconds, &racemanager::msgdisplayNewTrain);
  }
  // From here the handle stands for the pacing, so that `StopAiTrain` can still end it after the
  // opening is over.
  trainspeedmanager = startSequence(pace(AitrainSpeed, StartSpeedelay));
}

// The first step is set, not added, so what was left of an earlier speed doesn't count. With a
// step of 5 and 12.5 s between steps, the speed is 5 at once, then 10, 15 and 20 after 12.5, 25
// and 37.5 s.
Sequence racemanager::pace(float step, float stepSeconds) {
  rivalSpeed() = step;
  follower().AiTrainStartBool = true;
  for (int taken = 1; taken < kPaceSteps; ++taken) {
    co_await seconds(stepSeconds);
    rivalSpeed() += step;
  }
}

void racemanager::msgdisplayNewTrain() { NewTrainMsg->setActive(false); }

void racemanager::StopAiTrain() {
  // The sequence ends first; left running, its next step would add speed to a rival that has been
  // stopped.
  trainspeedmanager.stop();
  rivalSpeed() = 0;
  follower().AiTrainStartBool = false;
  follower().setCarSpeeds(0);
}

// A controller keeps the size of a negative speed, so a slow rival would leave the bump faster than it came.
void racemanager::SpeedBraker_func() {
  // The pacing goes on through a bump: a rival at 15 drops to 10, and a step still to come adds to
  // that 10.
  rivalSpeed() = std::max(rivalSpeed() - kBumpLoss, 0.f);
  for (const Ref<SplineController>& car : follower().splineController) {
    car->setSpeed(std::max(car->speed() - kBumpLoss, 0.f));
  }
}

void racemanager::SpeedUpAiTrain() {
  trainspeedmanager.stop();
  follower().setCarSpeeds(kRestartSpeed);
  trainspeedmanager = startSequence(pace(AitrainTrafficLight, Speedelay));
}

void racemanager::onTriggerEnter(Collider& other) {
  // Only the first arrival counts, so a player who comes second can't complete the race, nor a
  // late rival fail it.
  if (finished) return;
  if (other.object().hasTag(kPlayerTag)) {
    finished = true;
    setPlayerSpeed(kSpeedOverTheLine);
    Audio::setListenerPaused(true);
    invokeAfter(kRunOutSeconds, &racemanager::finishStopTrain);
    onPlayerFirst();
  } else if (other.object().hasTag(kAiTrainTag)) {
    finished = true;
    // The reason is set before the flag, so that it is already there for whatever reacts to the
    // failure.
    MissionFailReason::Set(kLostRace);
    Traincolscript->MissionFailedBool = true;
  }
}

void racemanager::finishStopTrain() {
  Traincolscript->racetrainboolstop = true;
  Traincolscript->raceCompletebool = true;
  setPlayerSpeed(kRunOutSpeed);
}

void racemanager::setPlayerSpeed(float speed) const {
  for (const Ref<SplineController>& car : TrainManagerObj->get<TrainMove>()->splineController) car->setSpeed(speed);
}

}  // namespace lumbreck
