// The main menu's advertisements, what its rewarded videos pay, and the locks of the modes that count their levels.
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/frontend/garage/train_customization.h"
#include "game/frontend/menu/level_unlock.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/frontend/menu/progress.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck {
namespace {

constexpr int kVideoCoins = 1000;
constexpr float kFirstBannerSeconds = 4.5f;
constexpr float kLaterBannerSeconds = 3;
constexpr float kInterstitialDelaySeconds = 2;

/// Lifts the locks of the open levels and offers a video for the next. `rewards[firstReward]` is the first level's.
void showLocks(std::string_view counter, const MenuLumbreckTrain::Objects& locks,
               const MenuLumbreckTrain::Objects& rewards, int firstReward) {
  // With a counter of 3, the locks at indexes 0, 1 and 2 go off. The video offer then stands at
  // entry 4 when `firstReward` is 1, and at entry 3 when it is 0.
  const int openLevels = Prefs::getInt(counter);
  // Locks are only switched off here, so the lock of a closed level keeps whatever state it had.
  // The smaller bound keeps a counter larger than the list from running past its end.
  for (int index = 0; index < std::min<int>(openLevels, std::ssize(locks)); ++index)
    setActiveIfSet(locks[index], false);
  // Each entry is set both ways, so the previous offer disappears when the counter rises. Once the
  // counter passes the last entry, no offer is left.
  for (int entry = 0; entry < std::ssize(rewards); ++entry) {
    setActiveIfSet(rewards[entry], entry - firstReward == openLevels);
  }
}

}  // namespace

void MenuLumbreckTrain::CheckLockLevels() {
  showLocks(progress::kManagerCounter, LockBtnTrainMAnger, RewardBtnTrainMAnger, 1);
  showLocks(progress::kConductorCounter, lockBtnCTMangr, RewardBtnCTMangr, 1);
  // The yard's locks follow the same counter as the conductor list above. With an empty reward
  // list the second loop does not run, so the last argument has no effect here.
  showLocks(progress::kConductorCounter, yardLocks, {}, 1);
  showLocks(progress::kTrackCounter, LockLevelTn, RewardBtn_TrainInlevels, 1);
  // This list starts its rewards at entry 0: a counter of 2 offers entry 2, where the other lists
  // would offer entry 3.
  showLocks(progress::kTrafficCounter, Lockstrafficlevel, RewardBtntrafficlevel, 0);
}

// Only records the choice and opens no panel. `GiveReward` reads both fields when the reward
// arrives.
void MenuLumbreckTrain::RewardUnlockCareer_click(int Rewrdlevel) {
  trafficrewarmode = Reward::DrivingLevel;
  rewardlevelwatched = Rewrdlevel;
}

// Records the choice and asks for confirmation; no video is requested yet. The stored number later
// becomes the count of open levels, not the index of a lock. The three methods below follow the
// same pattern, each with its own field and panel.
void MenuLumbreckTrain::RewardUnlockTrainmngrlevels_click(int Rewrdtrafficlevel) {
  trafficrewarmode = Reward::ManagerLevel;
  trainmanagerewardwatch = Rewrdtrafficlevel;
  suretypanelTm->setActive(true);
}

void MenuLumbreckTrain::RewardUnlockConductorlevels_click(int Rewrdconductorlevel) {
  trafficrewarmode = Reward::ConductorLevel;
  ConductorRewardwatch = Rewrdconductorlevel;
  suretypanelCm->setActive(true);
}

void MenuLumbreckTrain::RewardUnlockTrafficlevels_click(int RewrdTrafficlevel) {
  trafficrewarmode = Reward::TrafficLevel;
  TrafficRewardwatch = RewrdTrafficlevel;
  suretypaneltrfc->setActive(true);
}

void MenuLumbreckTrain::RewardUnlockTrainInlevels_click(int RewrdTrainInlevel) {
  trafficrewarmode = Reward::TrackLevel;
  TrainInRewardwatch = RewrdTrainInlevel;
  suretypanelTrnIn->setActive(true);
}

// The kind is stored before the video is requested, because `GiveReward` has nothing else to tell
// it what to pay.
void MenuLumbreckTrain::requestVideo(Reward reward) {
  trafficrewarmode = reward;
  withAds(&AdsCallerManager::ShowRewardedAd, 0);
}

// Takes no arguments: the kind and the level come from the fields that the last click set, so a
// later click replaces an earlier choice.
void MenuLumbreckTrain::GiveReward() {
  const auto openLevels = [this](std::string_view counterKey, int count) {
    // The counter goes up before the locks are redrawn from it. A count of 4 against a stored 6
    // leaves 6.
    progress::raiseCounter(counterKey, count);
    CheckLockLevels();
  };
  switch (trafficrewarmode) {
    case Reward::ManagerLevel: return openLevels(progress::kManagerCounter, trainmanagerewardwatch);
    case Reward::ConductorLevel: return openLevels(progress::kConductorCounter, ConductorRewardwatch);
    case Reward::TrafficLevel: return openLevels(progress::kTrafficCounter, TrafficRewardwatch);
    case Reward::TrackLevel: return openLevels(progress::kTrackCounter, TrainInRewardwatch);
    // Driving levels have no counter. Each is marked by its own number, so only the buttons around
    // it need a refresh.
    case Reward::DrivingLevel:
      progress::markCleared(rewardlevelwatched);
      return LvlunlckScript->refreshRewardsAround(rewardlevelwatched);
    case Reward::Color: return traincustomizationScript->rewardcolor_click();
    case Reward::Train: return Trainreward();
    case Reward::Coins: Prefs::addInt(progress::kCoinsKey, kVideoCoins); return showCoins();
  }
}

// Subscribes to the reward event, plans the banner and requests the opening advertisement unless
// its flag is already set or its switch is off.
void MenuLumbreckTrain::startAdvertising() {
  AdsCallerManager::rewardInMenu->subscribe(this, &MenuLumbreckTrain::GiveReward);
  // The value turns positive through `showAdmodeselection`, which shortens the banner's delay from
  // 4.5 to 3 seconds.
  const bool hasPlayed = *AdsCallerManager::showadbeforelevel1 > 0;
  invokeAfter(hasPlayed ? kLaterBannerSeconds : kFirstBannerSeconds, &MenuLumbreckTrain::showmenubanner);
  if (*show1stimeappopen || !isAdSwitchOn(service_keys::kAppOpenInSplash)) return;
  withAds([](AdsCallerManager& ads) {
    // Set inside the callback, so the flag stays down if the callback is not run.
    show1stimeappopen = true;
    if (ads.checkappopenload) {
      ads.ShowInterstitialAdAdmob();
    } else {
      ads.ShowAppOpenAd();
    }
  });
}

void MenuLumbreckTrain::showmenubanner() { withAds(&AdsCallerManager::ShowAdaptiveBanner); }

void MenuLumbreckTrain::ShowloadingBanners() {
  withAds(&AdsCallerManager::ShowAdaptiveBanner);
  withAds(&AdsCallerManager::ShowSmallBanner);
}

// Moves the value from 0 to 1 and leaves every other value alone, so repeated calls change
// nothing.
void MenuLumbreckTrain::showAdmodeselection() {
  if (AdsCallerManager::Instance() && *AdsCallerManager::showadbeforelevel1 == 0) {
    AdsCallerManager::showadbeforelevel1 = 1;
  }
}

void MenuLumbreckTrain::showAd() { withAds(&AdsCallerManager::ShowInterstitial); }

Sequence MenuLumbreckTrain::showaddelay() {
  co_await seconds(kInterstitialDelaySeconds);
  // Checked after the wait, so what happens during those two seconds still counts. Lowering the
  // flag afterwards limits each raising of it to one advertisement.
  if (!AdsCallerManager::Instance() || !*AdsCallerManager::IntestrialShowAdBool) co_return;
  showAd();
  AdsCallerManager::IntestrialShowAdBool = false;
}

void MenuLumbreckTrain::Unlocktrain_Click() {
  Prefs::setInt("RewardAdCallDB", 1);
  Prefs::addInt("UnlockTrain_OnReward", 1);
}

void MenuLumbreckTrain::UnlockAllLevel_20kcoins_ForTesting() {
  for (int level = 2; level <= 27; ++level) progress::markCleared(level);
  // These calls overwrite rather than raise, so a higher stored counter or coin total would drop
  // to the value given here.
  Prefs::setInt(progress::kManagerCounter, 19);
  Prefs::setInt(progress::kConductorCounter, 22);
  Prefs::setInt(progress::kCoinsKey, 200000);
}

}  // namespace lumbreck
