/*
 * Shows and hides hints as the player's train enters triggers, as the throttle or speed crosses a
 * threshold, or by timer. The triggers act on what they are given or reach the train and level
 * through their shared instances. Delayed calls end what an entry began, and the blinking arrow
 * runs on a chain of them.
 */
#include "game/world/guidance/hint_triggers.h"

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kTurnHintSeconds = 3;
constexpr float kRedLightDelaySeconds = 1;
constexpr float kAlmostStanding = 1;
constexpr float kFirstBlinkSeconds = 1;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void turningTutor::onPlayerEnter() {
  turingobj->setActive(true);
  invokeAfter(kTurnHintSeconds, &turningTutor::hideHint);
}

void Level3_TutHandler::onFrame() {
  // Nothing here brings the finger back when the throttle falls again.
  if (UiScrolBar->value() > kThrottleOpened) FingrDown_Img->setActive(false);
}

void check_trainspeedZero::onTriggerStay(Collider& other) {
  if (!other.object().hasTag(kPlayerTag)) return;
  // The player's own consist: the first one in the scene may be a computer-driven train's.
  if (TrainMove::_instance->TrainManagerScript->Speed > kAlmostStanding) return;
  setActiveIfSet(Brakemsg1, false);
  setActiveIfSet(Brakemsg2, false);
}

void ShowRedlightMsg::onPlayerEnter() { invokeAfter(kRedLightDelaySeconds, &ShowRedlightMsg::showMessage); }

void signaloff::onPlayerEnter() { GameMaster::_instance->showSignalLamps(false); }

void ArrowBlink::onStart() { invokeRepeating(kFirstBlinkSeconds, kBlinkSeconds, &ArrowBlink::checkrepeat); }

// A check that finds the arrow showing books its hiding, and the hiding books its return: seen at
// 1 s, dark at 1.5 s, back at 2 s. Checks that find it dark book nothing.
void ArrowBlink::checkrepeat() {
  if (BlinkingArrow->isActive()) invokeAfter(kBlinkSeconds, &ArrowBlink::ArrowDisplayOff);
}

void ArrowBlink::ArrowDisplayOff() {
  BlinkingArrow->setActive(false);
  invokeAfter(kBlinkSeconds, &ArrowBlink::ArrowDisplayON);
}

void brakesCorrect::onEnable() {
  if (const auto cab = Scenes::find<TrainMove>()) cab->BrakesApplyOFF_Click();
}

void timescale_one::timeScalone() {
  Time::setScale(1);
  TurnPause = 1;
}

void timescale_one::Brake_timeScalone() {
  Time::setScale(1);
  brakePause = 1;
}

}  // namespace lumbreck
