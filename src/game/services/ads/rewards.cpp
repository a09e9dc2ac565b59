/*
 * Shows a rewarded ad from the kit that loaded last or, when none can be shown, a notice along
 * with a reload. `maxRewardedAdReady` steers the choice of kit and follows the latest successful
 * load. The rewards of both kits end in `GiveReward`, which records the reward and raises the
 * event of the scene the player is in. Their closings end in `onRewardedClosed`, which asks for
 * the next ad.
 */
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/services/ads_caller_manager.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr float kNoticeRealSeconds = 3;
constexpr float kReloadRealSeconds = 2;

bool areRewardsPossible() { return Prefs::getInt(keys::kLowEndDevice) == 0 && Device::isOnline(); }

}  // namespace

void AdsCallerManager::ShowRewardedAd(int rewardindentifier) {
  Rewardidentifier = rewardindentifier;
  if (!maxRewardedAdReady) return ShowRewardedAdAdmob();
  showRewardedOrNotice([this] {
    MediationKit& kit = MediationKit::current();
    if (!kit.isReady(AdFormat::Rewarded, units.Max_RewardedAdUnitId)) return false;
    kit.show(AdFormat::Rewarded, units.Max_RewardedAdUnitId);
    return true;
  });
}

bool AdsCallerManager::isRewardedAdReady() const {
  bool ready = false;
  if (areRewardsPossible()) {
    guardKitCall([&] {
      // Must make the same choice of kit as `ShowRewardedAd`, or the answer would be about an ad
      // that is not the one shown.
      ready = maxRewardedAdReady ? MediationKit::current().isReady(AdFormat::Rewarded, units.Max_RewardedAdUnitId)
                                 : _rewardedAd && _rewardedAd->canShow();
    });
  }
  return ready;
}

void AdsCallerManager::ShowRewardedAdAdmob() {
  showRewardedOrNotice([this] {
    if (!_rewardedAd || !_rewardedAd->canShow()) return false;
    _rewardedAd->show(callbackTo(this, &AdsCallerManager::GiveReward));
    return true;
  });
}

void AdsCallerManager::showRewardedOrNotice(const std::function<bool()>& show) {
  // Set before the show, as the ad may send the game to the background; `NoNetAvailable` clears it
  // again when nothing was shown.
  otherAdsShowingBool = true;
  bool shown = false;
  // A low-end device, no connection, an ad that is not ready and a failing kit call all leave
  // `shown` false and so end in the notice.
  if (areRewardsPossible()) guardKitCall([&] { shown = show(); });
  if (!shown) NoNetAvailable();
}

void AdsCallerManager::NoNetAvailable() {
  // The two sequences run side by side: when online, the reload begins after two real seconds,
  // while the notice stays up for three.
  startSequence(ShowVideoNotAvailableDialogue());
  startSequence(reloadRewarded());
  otherAdsShowingBool = false;
}

Sequence AdsCallerManager::ShowVideoNotAvailableDialogue() {
  showCover(VideoNotAvailblePanel, true);
  co_await realSeconds(kNoticeRealSeconds);
  showCover(VideoNotAvailblePanel, false);
}

Sequence AdsCallerManager::reloadRewarded() {
  if (!Device::isOnline()) co_return;
  co_await realSeconds(kReloadRealSeconds);
  LoadRewardedVideo();
}

void AdsCallerManager::LoadRewardedVideo() {
  if (!mayRequestAds() || Prefs::getInt(keys::kLowEndDevice) == 1) return;
  loadFromMediation(AdFormat::Rewarded, units.Max_RewardedAdUnitId);
}

void AdsCallerManager::listenToMediationRewards() {
  MediationEvents& events = MediationKit::current().events(AdFormat::Rewarded);
  events.loaded.subscribe(this, [this](const AdInfo&) {
    maxRewardedAdReady = true;
    rewardedRetryAttempt = 0;
  });
  events.loadFailed.subscribe(this, [this](const AdInfo&) {
    // Failures one and two turn to the mobile-ads kit at once. After the third nothing loads until
    // another request, such as the reload that goes with the notice.
    if (!mayRetry(rewardedRetryAttempt)) return;
    maxRewardedAdReady = false;
    LoadRewardedAdAdmob();
  });
  // The notice is not shown yet: the mobile-ads kit gets a try one game second later, and brings
  // up the notice if it has no ad either.
  events.displayFailed.subscribe(
      this, [this](const AdInfo&) { invokeAfter(kFallbackSeconds, &AdsCallerManager::ShowRewardedAdAdmob); });
  events.hidden.subscribe(this, &AdsCallerManager::onRewardedClosed);
  events.rewardReceived.subscribe(this, &AdsCallerManager::GiveReward);
}

void AdsCallerManager::LoadRewardedAdAdmob() {
  DestroyRewardedAd();
  loadFromMobileAds(AdFormat::Rewarded, units.RewardedAdId, &AdsCallerManager::onMobileAdsRewardedLoaded);
}

void AdsCallerManager::onMobileAdsRewardedLoaded(Ad ad) {
  // No ad means that the load failed; the ready flag keeps its value and mediation is asked two
  // game seconds later.
  if (!ad) return invokeAfter(kAfterAdSeconds, &AdsCallerManager::LoadRewardedVideo);
  maxRewardedAdReady = false;
  ad->closed.subscribe(this, &AdsCallerManager::onRewardedClosed);
  ad->showFailed.subscribe(this, &AdsCallerManager::LoadRewardedVideo);
  _rewardedAd = std::move(ad);
}

void AdsCallerManager::onRewardedClosed() {
  onFullScreenAdClosed();
  startSequence(reloadRewarded());
}

void AdsCallerManager::GiveReward() {
  RewardAdWatched = true;
  Prefs::setInt(keys::kRewardWatched, 1);
  const int level = LevelIdentity::CurrentId();
  // Outside these two scenes no event is raised, and only `RewardAdWatched` and the stored 1 tell
  // of the reward. `onEnable` sets the stored value back to 0.
  if (level == kMenuId) (*rewardInMenu)();
  if (level == kCharacterSceneId) (*rewardInCharacterScene)();
  invokeAfter(kAfterAdSeconds, &AdsCallerManager::RewardAdWatchedFirebaseEvent);
}

}  // namespace lumbreck
