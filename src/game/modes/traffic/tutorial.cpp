/*
 * Leads the player through working two gates. A trigger reached by the train halts everything and
 * shows a first panel; its button taps the first gate, and a second later the next panel appears,
 * whose button taps the second gate and sets everything going. StopTutorial closes the lesson and
 * makes both gates tappable.
 */
#include "game/modes/traffic/tutorial.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "game/modes/traffic/road_signals.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck::traffic {

void StopTutorial::finishWith(trafficLight& gate) const {
  // A tap toggles, so the state in which the lesson left the gate decides whether this opens or
  // closes it.
  gate.onTap();
  for (const Ref<trafficLight>& each : {Traficlight1, traficlight2}) each->object().get<Collider>()->setEnabled(true);
  TrafficLvlDataScript->startcars();
  TrafficLvlDataScript->trainspeedstart();
  for (const Ref<SceneObject>& part : tutorialobjtsPanel) part->setActive(false);
}

void TrafficTutorialScript::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(kAiTrainTag)) return;
  const std::string suffix = trainCtrlrz->OnFarward ? "" : "revers";
  // For a train running backward only "tutorialTOpenrevers" and "tutorialTCloserevers" match; the
  // other two triggers let it pass.
  const bool opens = object().name() == "tutorialTOpen" + suffix;
  if (!opens && object().name() != "tutorialTClose" + suffix) return;
  (opens ? tutorialT1Open : tutorialT1Close)->setActive(true);
  object().get<BoxCollider>()->setEnabled(false);
  TrafficLvlDataScript->stopcars();
  TrafficLvlDataScript->trainspeedzero();
}

void TrafficTutorialScript::open1() { startSequence(passToSecondGate(tutorialT1Open, tutorialT2Open)); }
void TrafficTutorialScript::Close1() { startSequence(passToSecondGate(tutorialT1Close, tutorialT2Close)); }

Sequence TrafficTutorialScript::passToSecondGate(Ref<SceneObject> first, Ref<SceneObject> second) const {
  first->setActive(false);
  Traficlight1->onTap();
  co_await seconds(1);
  second->setActive(true);
}

void TrafficTutorialScript::finishStep(SceneObject& panel) const {
  Time::setScale(1);
  panel.setActive(false);
  TrafficLvlDataScript->startcars();
  TrafficLvlDataScript->trainspeedstart();
  traficlight2->onTap();
}

}  // namespace lumbreck::traffic
