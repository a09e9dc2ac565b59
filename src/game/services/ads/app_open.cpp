/*
 * Covers the screen and shows an app-open ad when the player returns from the background, with the
 * mobile-ads kit first where it is in use and the mediation kit behind it. A return leads through
 * `ShowAppOpenAd` to a timed cover and then to a kit's show; the kit's events lower the cover,
 * bring the banners back and lift the showing flag. Loading follows the same order: a failed
 * mobile-ads load goes on to mediation.
 */
#include "engine/core/game_time.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/services/ads/banner_slot.h"
#include "game/services/ads_caller_manager.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"

namespace lumbreck {
namespace {

/// How long a loaded ad stays good, in real seconds.
constexpr double APPOPEN_TIMEOUT = 4 * 60 * 60;
constexpr float kCoverRealSeconds = 1;
constexpr float kQuietAfterClosingSeconds = 1;

}  // namespace

void AdsCallerManager::onBackground(bool inBackground) {
  if (inBackground || LevelIdentity::CurrentId() == kMenuId) return;
  // The flag tells that another full-screen ad was up, so this return shows nothing and only
  // clears the flag, two game seconds later.
  if (otherAdsShowingBool) return invokeAfter(kAfterAdSeconds, &AdsCallerManager::OtherAdsBoolDelay);
  guardKitCall([this] { ShowAppOpenAd(); });
}

bool AdsCallerManager::IsAppOpenAdAvailable() const {
  // An ad loaded at real second 1000 is good until 15400; past that it is refused even if the kit
  // could still show it.
  return appOpenAd && appOpenAd->canShow() && Time::realNow() < appOpenExpireTime;
}

void AdsCallerManager::ShowAppOpenAd() {
  if (Prefs::getInt(service_keys::kEnableAds) == 0 || isShowingAppOpenAd || !mayRequestAds()) return;
  // With no good ad at hand this return only loads one, for a later return to show. Mediation's
  // readiness is tested after the cover is up instead.
  if (useAdmob && !IsAppOpenAdAvailable()) return RequestAndLoadAppOpenAd();
  startSequence(coverThenShowAppOpen());
}

Sequence AdsCallerManager::coverThenShowAppOpen() {
  showCover(appOpenBlackPanel, true);
  co_await realSeconds(kCoverRealSeconds);
  const bool gotThrough = guardKitCall([this] {
    // The ad can be dropped during the wait, for one by `HideandDestroyAllLoadedAds`, so it is
    // tested again; without it mediation gets a try.
    if (useAdmob && showAdmobOpenAd && appOpenAd) return appOpenAd->show({});
    ShowOpenAd_Max();
  });
  // Only a kit call that failed is handled here. Otherwise the cover stays until a closing or
  // failure event lowers it, or `ShowOpenAd_Max` finds nothing ready.
  if (!gotThrough) showCover(appOpenBlackPanel, false);
}

void AdsCallerManager::RequestAndLoadAppOpenAd() {
  DestroyAppOpenAd();
  loadFromMobileAds(AdFormat::AppOpen, units.OpenAdId, &AdsCallerManager::onMobileAdsAppOpenLoaded);
}

void AdsCallerManager::onMobileAdsAppOpenLoaded(Ad ad) {
  checkappopenload = false;
  showAdmobOpenAd = ad != nullptr;
  if (!ad) return RequestAndLoadAppOpenAd_MAX();
  appOpenExpireTime = Time::realNow() + APPOPEN_TIMEOUT;
  ad->opened.subscribe(this, &AdsCallerManager::OnAppOpenDisplayedEvent);
  ad->closed.subscribe(this, [this] {
    onAppOpenClosed();
    checkappopenload = false;
  });
  ad->showFailed.subscribe(this, [this] {
    showCover(appOpenBlackPanel, false);
    bringBannersBack();
    checkappopenload = false;
  });
  appOpenAd = std::move(ad);
}

void AdsCallerManager::RequestAndLoadAppOpenAd_MAX() {
  if (!mayRequestAds()) return;
  MediationEvents& events = MediationKit::current().events(AdFormat::AppOpen);
  events.displayed.subscribe(this, &AdsCallerManager::OnAppOpenDisplayedEvent);
  events.hidden.subscribe(this, &AdsCallerManager::OnAppOpenDismissedEvent);
  events.displayFailed.subscribe(this, &AdsCallerManager::OnAppOpenDisplayFailedEvent);
  guardKitCall([this] { MediationKit::current().load(AdFormat::AppOpen, units.Max_OpenAdUnitId); });
}

void AdsCallerManager::ShowOpenAd_Max() {
  MediationKit& kit = MediationKit::current();
  if (maxAdsInitialized && kit.isReady(AdFormat::AppOpen, units.Max_OpenAdUnitId)) {
    return kit.show(AdFormat::AppOpen, units.Max_OpenAdUnitId);
  }
  if (maxAdsInitialized) RequestAndLoadAppOpenAd_MAX();
  showCover(appOpenBlackPanel, false);
}

void AdsCallerManager::OnAppOpenDisplayedEvent() {
  isShowingAppOpenAd = true;
  HideAdaptiveBannerAppOpen();
  // Hidden directly, since `HideSmallBanner` would also clear `smallBannerisShowing`, and
  // `bringBannersBack` would then leave the banner off.
  smallBanner_->setVisible(false);
}

void AdsCallerManager::OnAppOpenDismissedEvent() {
  onAppOpenClosed();
  startSequence(UnpauseAudiolistener());
  RequestAndLoadAppOpenAd_MAX();
}

void AdsCallerManager::OnAppOpenDisplayFailedEvent() {
  showCover(appOpenBlackPanel, false);
  RequestAndLoadAppOpenAd_MAX();
}

void AdsCallerManager::onAppOpenClosed() {
  showCover(appOpenBlackPanel, false);
  bringBannersBack();
  // The showing flag outlasts the ad by one game second, so a return from the background reported
  // just after the closing opens no second ad.
  invokeAfter(kQuietAfterClosingSeconds, &AdsCallerManager::ResetAppOpenBool);
  invokeAfter(kAfterAdSeconds, &AdsCallerManager::AppopenAdWatchedFirebaseEvent);
}

}  // namespace lumbreck
