/*
 * Turns trigger contacts into race state: points and stops for a racing train, orders to the race
 * manager for the rival, and switches or markers on the track. Tags alone decide what a contact
 * means, and other objects are ignored.
 */
#include "game/world/race/race_markers.h"

#include "game/train/rules/tag_rules.h"
#include "game/world/race/ai_race_train.h"
#include "game/world/race/race_manager.h"
#include "kits/spline/control_point.h"

namespace lumbreck {

void RaceTrainCol::onTriggerEnter(Collider& other) {
  SceneObject& marker = other.object();
  if (marker.hasTag("RaceTrainStop")) {
    // The state is shared, so one train's stop marker halts all trains of this kind.
    AiRaceTrain::counter = AiRaceTrain::kStop;
    marker.destroy();
  } else if (marker.hasTag("Racewin")) {
    AITraincounter = 1;
    marker.destroy();
  } else if (marker.hasTag("points")) {
    // This marker stays in place, so it can be counted again by a later entry.
    ++AITrainpoints;
  }
}

void AitraintrafficControler::onTriggerEnter(Collider& other) {
  SceneObject& marker = other.object();
  if (marker.hasTag("trainstopsingnal")) {
    marker.setActive(false);
    RaceManagerScript->StopAiTrain();
  } else if (marker.hasTag("speedbraker")) {
    marker.setActive(false);
    RaceManagerScript->SpeedBraker_func();
  }
}

void AutotrackSelector::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kAiTrainTag)) path->useJunction = false;
}

void RivalWait::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kAiTrainTag)) invokeAfter(waitSeconds, &RivalWait::release);
}

void RivalWait::release() { releaseMarker->setActive(true); }

}  // namespace lumbreck
