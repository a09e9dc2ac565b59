/*
 * Reacts to tagged trains that cross a trigger. One type shows the indicator for the way a train
 * runs, then mutes that train through a flag held on the train itself, so the mute also holds at
 * other indicator triggers. The other turns its train round or puts it back at the distances noted
 * at start, then rests.
 */
#include "game/modes/traffic/line_triggers.h"

#include "engine/physics/collider.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck::traffic {
namespace {

constexpr float kRearmSeconds = 4;

}  // namespace

void trainIdicator::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kAiTrainTag)) return;
  TrainAiCtrlr = other.object().findInParents<TrainAiControllerzz>();
  if (TrainAiCtrlr->Delaypointer) return;
  if (TrainAiCtrlr->OnFarward && RightIndiBool) RightIndicator->setActive(true);
  if (!TrainAiCtrlr->OnFarward && LeftIndiBool) LefttIndicator->setActive(true);
  // The train is passed along because TrainAiCtrlr may refer to another one before the wait ends.
  startSequence(coolDown(TrainAiCtrlr));
}

Sequence trainIdicator::coolDown(Ref<TrainAiControllerzz> train) const {
  train->Delaypointer = true;
  co_await seconds(delaytime);
  train->Delaypointer = false;
}

void Trainrestarter::onStart() {
  colxyz = object().get<Collider>();
  TrainAiCtrlr->OnFarward = true;
  for (const Ref<SplineController>& controller : TrainAiCtrlr->splineController) {
    tempPos.push_back(controller->distance());
  }
}

void Trainrestarter::onTriggerEnter(Collider& other) {
  TrainAiControllerzz& train = *TrainAiCtrlr;
  if (!other.object().hasTag(kAiTrainTag) || !other.object().isWithin(train.object())) return;
  // Flipped once, before the loop, so that all the splines of the train get the same direction.
  if (!train.setposition) train.OnFarward = !train.OnFarward;
  for (std::size_t index = 0; index < train.splineController.size(); ++index) {
    SplineController& controller = *train.splineController[index];
    if (train.setposition) {
      controller.setDistance(tempPos[index]);
    } else {
      controller.direction = train.OnFarward ? Direction::Forward : Direction::Backward;
    }
  }
  // Another tagged collider of the same train could otherwise turn it round again at once.
  colxyz->setEnabled(false);
  invokeAfter(kRearmSeconds, &Trainrestarter::rearm);
}

void Trainrestarter::rearm() { colxyz->setEnabled(true); }

}  // namespace lumbreck::traffic
