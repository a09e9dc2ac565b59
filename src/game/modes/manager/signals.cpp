/*
 * Turns a tap into go or stop and applies it to the lamps and to the stop collider that trains run
 * into. A tap flips StopBool and hands the new value to show, which calls the virtual StopTrain or
 * TrainGo, so Stop_Trigger puts its hints away on the same path. StopSecond_Trigger adds two more
 * ways in: a finger that it polls, and a request by name.
 */
#include "game/modes/manager/signals.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/modes/manager/game_manager.h"

namespace lumbreck::manager {

void Signal::onStart() {
  StopBool = true;
  LightON->setActive(true);
  LightOFF->setActive(false);
}

void Signal::block(bool blocked) const {
  // Both are needed: the collider catches trains yet to come, while a train already held reads the
  // flag in each frame and goes on once it is cleared.
  TriggerCol->get<BoxCollider>()->setEnabled(blocked);
  TriggerCol->get<TRainTriggerCube>()->StopTrain = blocked;
}

void Signal::StopTrain() { block(true); }
void Signal::TrainGo() { block(false); }

void Signal::show(bool go) {
  if (go) {
    TrainGo();
  } else {
    StopTrain();
  }
  LightON->setActive(go);
  LightOFF->setActive(!go);
}

void Signal::toggle() {
  StopBool = !StopBool;
  // After onStart the first tap makes this false and shows stop; the second makes it true and
  // shows go.
  show(StopBool);
}

void Signal::trainTriggered() { toggle(); }

void Signal::SpeedTutorTrigger() {
  StopBool = true;
  show(false);
}

void Stop_Trigger::StopTrain() {
  Signal::StopTrain();
  const GAmeManager& game = *GAmeManager::_instace;
  if (game.LevelNum == 0) setActiveIfSet(game.signalONtutor, false);
  if (game.LevelNum == 1) setActiveIfSet(game.signalONtutorLvl2, false);
  if (game.LevelNum == 2) setActiveIfSet(game.signalONtutor2nd, false);
}

void Stop_Trigger::TrainGo() {
  Signal::TrainGo();
  const GAmeManager& game = *GAmeManager::_instace;
  if (game.LevelNum == 0) setActiveIfSet(game.signalOFFtutor, false);
  if (game.LevelNum == 1) setActiveIfSet(game.signalOFFtutorLvl2, false);
}

void Stop_Trigger::startTrainTutorTrigger() {
  StopBool = false;
  show(true);
}

void Stop_Trigger::onTap() {
  Signal::onTap();
  // The base call has already flipped StopBool, so true here means that go is now shown.
  if (const Ref<AudioSource> sound = StopBool ? trainstart : trainstop) sound->play();
}

void StopSecond_Trigger::onStart() {
  Signal::onStart();
  buttons_triggers = Scenes::findAllWithTag(kTrainTapTag);
}

void StopSecond_Trigger::onFrame() {
  const Ref<SceneObject> tapped = objectTappedBy(1);
  if (!tapped) return;
  if (tapped == &object()) trainTriggered();
  check = tapped->name();
}

void StopSecond_Trigger::trainTriggered() {
  check += " ::: ";
  Signal::trainTriggered();
}

void StopSecond_Trigger::trainTriggerControl(const std::string& buttonName) {
  check += " : " + buttonName;
  for (const Ref<SceneObject>& button : buttons_triggers) {
    const Ref<Stop_Trigger> signal = button ? button->get<Stop_Trigger>() : nullptr;
    // Trains share the tag, so objects without a Stop_Trigger are passed over.
    if (signal && button->name() == buttonName) signal->trainTriggered();
    check += " :: " + buttonName;
  }
}

}  // namespace lumbreck::manager
