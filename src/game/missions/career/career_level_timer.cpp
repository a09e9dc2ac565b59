/*
 * Advances the driving time frame by frame, shows what remains on the comfort display, ticks
 * through the last seconds and reports the expiry once. Initialize must supply the master before
 * onFrame does anything, and after StopTimer the elapsed time stays frozen for later readers.
 */
#include "game/missions/career/career_level_timer.h"

#include "engine/core/game_time.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/game_master.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/train_collision_script.h"

namespace lumbreck {
namespace {

constexpr int kTickingSeconds = 10;
constexpr int kUrgentSeconds = 3;
constexpr float kUrgentPitch = 1.25f;

}  // namespace

void CareerLevelTimer::Initialize(GameMaster& master, Ref<PassengerComfortUI> ui) {
  gameMaster = master;
  comfortUI = ui;
  elapsed_ = 0;
  isCounting_ = isCompleted_ = notifiedLate = false;
  show();
}

void CareerLevelTimer::SetTargetTime(float seconds) {
  targetTimeSeconds = seconds;
  show();
}

void CareerLevelTimer::StopTimer() {
  isCounting_ = false;
  isCompleted_ = true;
}

void CareerLevelTimer::onFrame() {
  if (isCompleted_ || !gameMaster) return;
  isCounting_ = gameMaster->isPlayerDriving();
  if (!isCounting_) return;
  elapsed_ += Time::delta();
  // The display may not exist yet at Initialize, so it is looked for until found.
  if (!comfortUI && gameMaster->passengerComfortManager) comfortUI = gameMaster->passengerComfortManager->ComfortUI();
  show();
  tickThroughLastSeconds();
  // RemainingSeconds stops at exactly 0, so the comparison holds; the flag is only set once time
  // is up.
  if (RemainingSeconds() == 0 && !std::exchange(notifiedLate, true)) expire();
}

void CareerLevelTimer::show() const {
  if (comfortUI) comfortUI->UpdateTimer(RemainingSeconds());
}

void CareerLevelTimer::tickThroughLastSeconds() {
  // Going from 3.02 to 2.99 turns 4 into 3 and ticks at the higher pitch. The initial -1 keeps the
  // first frame silent.
  const int second = static_cast<int>(std::ceil(RemainingSeconds()));
  const int before = std::exchange(lastTickSecond, second);
  if (second == before || before < 1 || second < 1 || second > kTickingSeconds) return;
  TrainSfx::Play("timer_tick", 0.5f, second <= kUrgentSeconds ? kUrgentPitch : 1);
}

void CareerLevelTimer::expire() {
  TrainSfx::Play("timer_expired", 0.6f);
  if (comfortUI) comfortUI->NotifyTimerExpired();
  const Ref<TrainCollisionScript> rules = gameMaster->GetActiveTrainCollisionScript();
  if (!failMissionOnTimeOut || !rules) return;
  // The reason is set first, so it is there when the flag goes up.
  MissionFailReason::Set(kOutOfTime);
  rules->MissionFailedBool = true;
}

}  // namespace lumbreck
