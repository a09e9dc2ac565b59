// The two ends of a mission: completion with its rewards, and failure.
#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/missions/cards/career_mission_complete_ui.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/game_master.h"
#include "game/missions/level_rewards.h"
#include "game/missions/mission_fail_reason.h"
#include "game/presentation/environment/day_night_cycle.h"
#include "game/services/service_keys.h"
#include "game/services/service_settings.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kEnvironmentRemovalSeconds = 0.5f;

constexpr std::string_view kRatingCounterKey = "RateUs_Counter";
constexpr int kClearsPerRatingPrompt = 6;
constexpr int kHighestCountedClears = 9;
/// Above the counted range, so that the prompt never comes back.
constexpr int kCounterOnceRated = 11;

}  // namespace

void GameMaster::MissionCompleteMsg() {
  // Time runs for the second that leaving takes, and a completion in it would leave the next level muted.
  if (leavingLevel) return;
  // A crash has its reason seconds before its flag, and is a failure from that moment.
  const bool hasFailed = outcome_ == Outcome::Failed || failureIsRaised() || !MissionFailReason::Reason().empty();
  if (hasFailed && outcome_ != Outcome::Completed) return;

  RaceBtnPanel->setActive(false);
  MissionComplete->setActive(true);
  Audio::setListenerVolume(0);
  if (std::exchange(outcome_, Outcome::Completed) == Outcome::Completed) return;

  DayNightCycle::SaveTimeForNextLevel();
  payForCompletion();
  startSequence(callfierbase(fmt::format("clear_{}_overall", LevelIdentity::CurrentName())));
  offerRatingOrBanner();
  IsAlreadyPaused = false;
  EnvironmentDstroybool = true;
  invokeAfter(kEnvironmentRemovalSeconds, &GameMaster::EnvironmentDestroy);
}

void GameMaster::payForCompletion() {
  const int level = LevelIdentity::CurrentId();
  const bool isScored = careerMissionTracker && careerMissionTracker->IsActive();
  const int coins =
      isScored ? careerMissionTracker->EvaluateAndApplyRewards(careerMissionCompleteUI) : plainClearCoins(level);
  if (coins != 0) Prefs::addInt("ScoreDB", coins);
  recordComfort(!isScored);
  if (recordsClear(level)) Prefs::setInt(fmt::format("UnlockedLevel{}", level), 1);
  if (level == kAllModesLevelId) Prefs::setInt("allmodesunlock", 1);
}

void GameMaster::offerRatingOrBanner() {
  const bool counts =
      Prefs::getInt(service_keys::kLowEndDevice) == 0 && Prefs::getInt(kRatingCounterKey) <= kHighestCountedClears;
  if (counts && Prefs::addInt(kRatingCounterKey, 1) == kClearsPerRatingPrompt) {
    setActiveIfSet(RateUs_Panel, true);
    if (careerMissionCompleteUI) careerMissionCompleteUI->ShowWhenRevealed(RateUs_Panel);
    RectHideBannerGMS();
    Prefs::setInt(kRatingCounterKey, 0);
  } else {
    ShowRectbanner();
  }
}

void GameMaster::EnvironmentDestroy() {
  if (Environment) Environment->destroy();
}

void GameMaster::delaypanelcomplete() { MissionComplete->setActive(true); }

void GameMaster::Rate_Us() {
  // A store page that could not be opened has not been rated, and the prompt comes back.
  if (Prefs::getInt("rateusclick") == 0 && Device::isOnline() &&
      Device::openLink(ServiceSettings::current().storeLink)) {
    Prefs::setInt(kRatingCounterKey, kCounterOnceRated);
  }
  setActiveIfSet(RateUs_Panel, false);
}

void GameMaster::RateLater() {
  IsAlreadyPaused = true;
  ShowRectbanner();
  setActiveIfSet(RateUs_Panel, false);
}

void GameMaster::failMission() {
  if (std::exchange(outcome_, Outcome::Failed) == Outcome::None) {
    IsAlreadyPaused = true;
    ShowRectbanner();
    trainmoveScriipt->BrakesApplyOFF_Click();
    startSequence(callfierbase(fmt::format("fail_{}_overall", LevelIdentity::CurrentName())));
  }
  RaceBtnPanel->setActive(false);
  MissionFailed->setActive(true);
  Time::setScale(0);
}

}  // namespace lumbreck
