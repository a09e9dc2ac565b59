/*
 * Loads interstitials from two kits that take turns and shows the one that loaded last, behind a
 * cover. `maxInterstitialAdReady` picks the kit: a mediation load sets it, a mobile-ads load
 * clears it. A failed load passes to the other kit after a delay, until `mayRetry` calls a rest.
 * Showing goes through `coverThenShowInterstitial`, and the closing events of both kits meet in
 * `onInterstitialClosed`.
 */
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/services/ads_caller_manager.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr float kCoverRealSeconds = 1.5f;

bool areInterstitialsOn() { return Prefs::getInt(keys::kEnableAds) != 0 && Prefs::getInt(keys::kLowEndDevice) != 1; }

}  // namespace

void AdsCallerManager::ShowInterstitial() {
  Log::info("ShowInterstitial");
  if (!areInterstitialsOn()) return;
  // One earned reward excuses one interstitial: the flag is used up here, so the next call goes
  // ahead. While `tilePuzzle` is set, the flag is left as it is.
  if (RewardAdWatched && !tilePuzzle) {
    RewardAdWatched = false;
    return;
  }
  if (!maxInterstitialAdReady) return ShowInterstitialAdAdmob();
  if (mayRequestAds() && Device::isOnline())
    startSequence(coverThenShowInterstitial(&AdsCallerManager::showMediationInterstitial));
}

void AdsCallerManager::ShowInterstitialAdAdmob() {
  if (!mayRequestAds() || !areInterstitialsOn() || !Device::isOnline()) return;
  startSequence(coverThenShowInterstitial(&AdsCallerManager::showMobileAdsInterstitial));
}

Sequence AdsCallerManager::coverThenShowInterstitial(bool (AdsCallerManager::*show)()) {
  showCover(interstitialAdPanel, true);
  co_await realSeconds(kCoverRealSeconds);
  // Raised before the show, so that a return from the background caused by this ad opens no
  // app-open ad.
  otherAdsShowingBool = true;
  bool shown = false;
  // `shown` stays false if the kit call fails, so the cover comes down then too. After a
  // successful show, the closing or failure event lowers it.
  guardKitCall([&] { shown = (this->*show)(); });
  if (!shown) showCover(interstitialAdPanel, false);
}

bool AdsCallerManager::showMediationInterstitial() {
  MediationKit& kit = MediationKit::current();
  if (!kit.isReady(AdFormat::Interstitial, units.Max_InterstitialAdUnitId)) {
    // This request shows nothing; the load serves a later one.
    invokeAfter(kFallbackSeconds, &AdsCallerManager::LoadInterstitial);
    return false;
  }
  kit.show(AdFormat::Interstitial, units.Max_InterstitialAdUnitId);
  return true;
}

bool AdsCallerManager::showMobileAdsInterstitial() {
  if (!_interstitialAd || !_interstitialAd->canShow()) return false;
  _interstitialAd->show({});
  return true;
}

void AdsCallerManager::LoadInterstitial() { loadFromMediation(AdFormat::Interstitial, units.Max_InterstitialAdUnitId); }

void AdsCallerManager::listenToMediationInterstitials() {
  MediationEvents& events = MediationKit::current().events(AdFormat::Interstitial);
  events.loaded.subscribe(this, [this](const AdInfo&) {
    maxInterstitialAdReady = true;
    interstitialRetryAttempt = 0;
  });
  events.loadFailed.subscribe(this, [this](const AdInfo&) {
    // The first and second failures in a row turn to the mobile-ads kit. The third stops the
    // exchange between the kits and leaves the ready flag as it was.
    if (!mayRetry(interstitialRetryAttempt)) return;
    maxInterstitialAdReady = false;
    invokeAfter(kFallbackSeconds, &AdsCallerManager::LoadInterstitialAdAdmob);
  });
  events.displayFailed.subscribe(this, [this](const AdInfo&) {
    showCover(interstitialAdPanel, false);
    invokeAfter(kFallbackSeconds, &AdsCallerManager::ShowInterstitialAdAdmob);
  });
  events.hidden.subscribe(this, [this](const AdInfo&) {
    onInterstitialClosed();
    invokeAfter(kAfterAdSeconds, &AdsCallerManager::LoadInterstitial);
  });
}

void AdsCallerManager::LoadInterstitialAdAdmob() {
  _interstitialAd.reset();
  loadFromMobileAds(AdFormat::Interstitial, units.InterstitialAdId, &AdsCallerManager::onMobileAdsInterstitialLoaded);
}

void AdsCallerManager::onMobileAdsInterstitialLoaded(Ad ad) {
  if (!ad) return invokeAfter(kAfterAdSeconds, &AdsCallerManager::LoadInterstitial);
  // From here on `ShowInterstitial` takes this ad, until mediation loads one again.
  maxInterstitialAdReady = false;
  ad->closed.subscribe(this, [this] {
    onInterstitialClosed();
    const int level = LevelIdentity::CurrentId();
    // In the menu and the character scene the same kit is asked again at once; elsewhere the next
    // ad comes from mediation, two game seconds later.
    if (level == kMenuId || level == kCharacterSceneId) return LoadInterstitialAdAdmob();
    invokeAfter(kAfterAdSeconds, &AdsCallerManager::LoadInterstitial);
  });
  ad->showFailed.subscribe(this, [this] {
    showCover(interstitialAdPanel, false);
    invokeAfter(kFallbackSeconds, &AdsCallerManager::LoadInterstitial);
  });
  _interstitialAd = std::move(ad);
}

void AdsCallerManager::onInterstitialClosed() {
  showCover(interstitialAdPanel, false);
  onFullScreenAdClosed();
  invokeAfter(kAfterAdSeconds, &AdsCallerManager::InterAdWatchedFirebaseEvent);
}

}  // namespace lumbreck
