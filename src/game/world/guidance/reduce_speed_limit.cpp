/*
 * Runs a chain of driving lessons through one step number that the triggers share. The player's
 * train entering a trigger gets the lesson for the current step, and the trigger then stores its
 * own number for the next one and switches itself off. A turn or brake lesson slows the game, and
 * ends by a button or by a delayed call that does the job for the player. A computer-driven train
 * moves the chain on without a lesson and sends the player off again.
 */
#include "game/world/guidance/reduce_speed_limit.h"

#include "engine/core/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/missions/game_master.h"
#include "game/train/train_move.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

constexpr float kLessonTimeScale = 0.01f;
/// In the slowed game time: 10 and 3.5 real seconds.
constexpr float kTurnLessonSeconds = 0.1f;
constexpr float kBrakeLessonSeconds = 0.035f;
constexpr float kBusyMessageSeconds = 3;
constexpr float kFingerSeconds = 2;
constexpr float kOverlayReturnSeconds = 2;

constexpr float kThrottleClosed = 0.2f;
constexpr float kTaughtLowThrottle = 0.1f;
constexpr float kTaughtHighThrottle = 0.8f;

void bringToFront(Ref<SceneObject> panel) {
  if (panel) panel->moveToLastSibling();
}

}  // namespace

void reduceSpeedLimit::onStart() {
  Scrolbar = Scenes::find<TrainMove>()->ScrollbarSize;
  // A trigger that is switched on late must not send the chain back to its beginning.
  if (GameMAaastrScript == GameMaster::_instance) return;
  // Only the first trigger to start under a new manager gets here, and the chain begins at the
  // left turn.
  GameMAaastrScript = GameMaster::_instance;
  GameMAaastrScript->Right = true;
  tutr_counter = kTurnLeft;
}

void reduceSpeedLimit::onFrame() {
  // Between 0.2 and 0.6 neither finger is hidden, so a small movement of the throttle does not end
  // a hint.
  if (Scrolbar->value() > kThrottleOpened) setActiveIfSet(Up_Fingering_Img, false);
  if (Scrolbar->value() < kThrottleClosed) setActiveIfSet(Down_Fingering_Img, false);
}

void reduceSpeedLimit::onTriggerEnter(Collider& other) {
  const bool keepsChain = object().name() == kSecondLeftTurnName;
  if (other.object().hasTag(kPlayerTag) && giveLesson()) {
    // The second left turn trigger leaves a finished chain as it is: at step 6 it teaches its turn
    // and the step stays 6, but at step 2 it teaches slowing down and stores its own number. An
    // entry that gave no lesson leaves both the chain and the trigger as they were.
    if (!keepsChain || *tutr_counter <= kBrake) tutr_counter = Set_tutr_counter;
    object().setActive(false);
  } else if (other.object().hasTag(kAiTrainTag) && !keepsChain) {
    // The stored step also decides what the player's next trigger teaches, so a lesson may be
    // passed over here.
    tutr_counter = Set_tutr_counter;
    sendPlayerOn();
  }
}

bool reduceSpeedLimit::giveLesson() {
  const int step = tutr_counter;
  if (showstopmsg && (step == kSlowDown || step == kBrakeForBusyTrack)) setActiveIfSet(ReduceSpeedLimit, true);
  switch (step) {
    case kTurnLeft: teachTurn(JunctionSide::Left); return true;
    case kTurnRight: teachTurn(JunctionSide::Right); return true;
    case kSlowDown:
    case kThrottleDown: teachThrottleDown(); return true;
    case kBrakeForBusyTrack:
    case kBrake: teachBrake(); return true;
    default: break;
  }
  // Reached only when the step is outside the chain; the trigger's name then picks the side.
  const std::string& name = object().name();
  if (name != kSecondLeftTurnName && name != kSecondRightTurnName) return false;
  teachTurn(name == kSecondLeftTurnName ? JunctionSide::Left : JunctionSide::Right);
  return true;
}

void reduceSpeedLimit::teachTurn(JunctionSide side) {
  bringToFront(turn_btn);
  // With the side already chosen there is no hint and no slowing, yet the lesson counts as given
  // and the chain moves on.
  if (GameMAaastrScript->chosenSide() == side) return;
  const bool right = side == JunctionSide::Right;
  setActiveIfSet(right ? turingobj_Right : turingobj_left, true);
  GameMAaastrScript->showJunctionHint(side, true);
  Time::setScale(kLessonTimeScale);
  invokeAfter(kTurnLessonSeconds, right ? &reduceSpeedLimit::autoturnRightOFF : &reduceSpeedLimit::autoturnLeftOFF);
}

// Time goes back to normal first, and both hints are hidden whichever side was taught.
void reduceSpeedLimit::turnForPlayer(JunctionSide side) const {
  Time::setScale(1);
  GameMAaastrScript->showJunctionHint(JunctionSide::Left, false);
  GameMAaastrScript->showJunctionHint(JunctionSide::Right, false);
  GameMAaastrScript->chooseSide(side);
}

void reduceSpeedLimit::timeScalone() {
  // A timed turn left pending would come at most 0.1 s after time is normal again, and would
  // choose the lesson's side over whatever the player does next.
  cancelInvoke(&reduceSpeedLimit::autoturnLeftOFF);
  cancelInvoke(&reduceSpeedLimit::autoturnRightOFF);
  Time::setScale(1);
  invokeAfter(kOverlayReturnSeconds, &reduceSpeedLimit::white_panel_last);
}

void reduceSpeedLimit::teachThrottleDown() {
  setActiveIfSet(Down_Fingering_Img, true);
  invokeAfter(kFingerSeconds, &reduceSpeedLimit::OffAutoFinger);
  bringToFront(racebtn);
}

void reduceSpeedLimit::OffAutoFinger() {
  // Sets the throttle even if the player has already moved it during the two seconds.
  Scrolbar->setValue(kTaughtLowThrottle);
  setActiveIfSet(Down_Fingering_Img, false);
}

void reduceSpeedLimit::teachBrake() {
  setActiveIfSet(braketutor_img, true);
  setActiveIfSet(brak_imgArrow, true);
  // Delayed calls rather than a sequence, which would end as the trigger switches itself off.
  invokeAfter(kBrakeLessonSeconds, &reduceSpeedLimit::autobrakeOFF);
  // Also counts in game time: the slowed 0.035 s takes 3.5 real seconds and the other 2.965 s pass
  // at full speed, so the message goes after about 6.5 seconds if the player does not end the
  // lesson sooner.
  invokeAfter(kBusyMessageSeconds, &reduceSpeedLimit::hideBusyMessage);
  if (!checktimescle) Time::setScale(kLessonTimeScale);
  white_panel_first();
}

// Leaves the pictures to `autobrakeOFF`, which is still pending and follows within 0.035 s at
// normal speed.
void reduceSpeedLimit::Brake_timeScalone() { Time::setScale(1); }

void reduceSpeedLimit::autobrakeOFF() {
  setActiveIfSet(braketutor_img, false);
  setActiveIfSet(brak_imgArrow, false);
  Time::setScale(1);
}

void reduceSpeedLimit::hideBusyMessage() { setActiveIfSet(StopTrackBusy, false); }

void reduceSpeedLimit::sendPlayerOn() {
  setActiveIfSet(Up_Fingering_Img, true);
  invokeAfter(kFingerSeconds, &reduceSpeedLimit::OffAutoFingerUp);
  setActiveIfSet(Brakemsg1, false);
  setActiveIfSet(BrakeMsg2, false);
}

void reduceSpeedLimit::OffAutoFingerUp() {
  // The throttle is opened before the train is started.
  Scrolbar->setValue(kTaughtHighThrottle);
  setActiveIfSet(Up_Fingering_Img, false);
  GameMAaastrScript->trainmoveScriipt->AutoStart();
}

void reduceSpeedLimit::white_panel_first() {
  // First among its siblings, the overlay is drawn behind them, and the brake lesson's controls
  // are not covered by it.
  if (white_panel) white_panel->setSiblingIndex(0);
}

void reduceSpeedLimit::white_panel_last() {
  // The order matters: the throttle's panel is moved last and so ends in front of the overlay.
  bringToFront(white_panel);
  bringToFront(racebtn);
}

void reduceSpeedLimit::white_panel_disabled() {
  if (const auto image = white_panel ? white_panel->get<ui::Image>() : nullptr) image->setEnabled(false);
}

}  // namespace lumbreck
