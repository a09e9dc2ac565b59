/*
 * Holds the first steps that both rule sets share for a missed station, a road crossing and a
 * crash, while the delays and the failure flag stay with the callers.
 */
#include "game/train/rules/train_rules_base.h"

#include "game/missions/mission_fail_reason.h"
#include "game/world/traffic/ai_car_script.h"

namespace lumbreck {

void TrainRulesBase::reportMissedStation() const {
  StationCrossUI->setActive(true);
  MissionFailReason::Set(kMissedStation);
}

void TrainRulesBase::startRoadCars() const {
  TrackBusyUI->setActive(true);
  for (const Ref<AICarScript>& car : AICarScriptArray) car->setEnabled(true);
}

void TrainRulesBase::crashFlash() const {
  vibrateIfWanted();
  flash(object());
}

}  // namespace lumbreck
