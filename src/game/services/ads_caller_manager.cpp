// Start-up, and what all formats share.
#include "game/services/ads_caller_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/services/ads/banner_slot.h"
#include "game/services/custom_analytics.h"
#include "game/services/lasting_service.h"
#include "game/services/start_up/ump_managerz.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"
#include "kits/analytics/analytics_kit.h"
#include "kits/consent/consent_kit.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr float kStartUpDelaySeconds = 0.2f;
constexpr float kSmallBannerDelaySeconds = 3;
constexpr float kRestoreDelayRealSeconds = 2.1f;
constexpr int kFailuresBeforeResting = 3;

// The value that `addInt` returns becomes part of the event's name, so a 5 with the reward prefix
// is sent as Ads_Reward_Watched_5.
void countWatch(std::string_view counterKey, std::string_view eventPrefix) {
  CustomAnalytics::eventMessage(fmt::format("{}{}", eventPrefix, Prefs::addInt(counterKey, 1)));
}

}  // namespace

void withAds(const std::function<void(AdsCallerManager&)>& call) {
  // Without a manager the call is silently dropped, so callers need no test of their own.
  if (const Ref<AdsCallerManager> ads = AdsCallerManager::Instance()) guardKitCall([&] { call(*ads); });
}

bool isAdSwitchOn(std::string_view key) { return Prefs::getInt(key) == 1; }

void preloadPauseInterstitial() {
  // For this country `onMediationStarted` turns `useAdmob` off and mediation does the loading.
  if (Prefs::getInt(keys::kCountryFlag) != keys::kCountryRussia) withAds(&AdsCallerManager::LoadInterstitialAdAdmob);
}

void cancelMenuInterstitial() {
  if (!AdsCallerManager::Instance()) return;
  // Nothing is owed while the flag is down and the counter is not 1. So a counter of 0 stays 0,
  // while a 1 moves on to 2.
  if (!*AdsCallerManager::IntestrialShowAdBool && *AdsCallerManager::showadbeforelevel1 != 1) return;
  AdsCallerManager::IntestrialShowAdBool = false;
  AdsCallerManager::showadbeforelevel1 = 2;
}

Ref<AdsCallerManager> AdsCallerManager::Instance() {
  if (_instance) return _instance;
  const Ref<AdsCallerManager> found = Scenes::find<AdsCallerManager>();
  // While `_instance` is still empty, an enabled manager found in the scenes is put forward for
  // the role; one that is switched off does not count.
  if (found && found->isEnabled()) becomeLastingInstance(*found, _instance);
  return _instance;
}

void AdsCallerManager::onEnable() {
  Prefs::setInt(keys::kRewardWatched, 0);
  if (!becomeLastingInstance(*this, _instance)) return;
  // Enabling the manager again finds the slots in place and must not add a second pair.
  if (!topBanner_) addBannerSlots();
  invokeAfter(kStartUpDelaySeconds, &AdsCallerManager::DelaySett);
}

void AdsCallerManager::DelaySett() {
  // Consent is read after the start-up delay, not in `onEnable`. Without it no kit is started, and
  // `mayRequestAds` goes on answering false.
  hasConsent_ = UmpManagerz::AdsInitialized;
  if (!hasConsent_) return;
  const int country = Prefs::getInt(keys::kCountryFlag);
  // Only an unknown or other country starts with the mobile-ads kit; the rest go straight to
  // mediation.
  useAdmob = country == keys::kCountryUnknown || country == keys::kCountryOther;
  if (!useAdmob) return startMediation();
  // Any value, even false, means that the kit has already been asked to start in this run, so it
  // is not asked twice.
  if (_isAdmobInitialized->has_value()) return;
  _isAdmobInitialized = false;
  guardKitCall([this] { MobileAdsKit::current().start(callbackTo(this, &AdsCallerManager::onMobileAdsStarted)); });
}

void AdsCallerManager::onMobileAdsStarted(bool started) {
  // Emptied again, so that a later `DelaySett` may make another attempt.
  if (!started) return _isAdmobInitialized->reset();
  _isAdmobInitialized = true;
  LoadInterstitialAdAdmob();
  // Where both kits are used, mediation starts only once the mobile-ads kit has reported success.
  startMediation();
  RequestAdaptiveBanner();
  invokeAfter(kSmallBannerDelaySeconds, &AdsCallerManager::CreateSmallBanner);
  RequestAndLoadAppOpenAd();
}

void AdsCallerManager::startMediation() {
  guardKitCall([this] {
    MediationKit& kit = MediationKit::current();
    // The subscription, the key and the test devices all come before `start`, so that the kit
    // starts configured and its answer is heard.
    kit.started.subscribe(*this, &AdsCallerManager::onMediationStarted);
    kit.setKey(Max_SdkKey);
    if (enable_Max_TestAds) kit.setTestDevices(testDevices);
    kit.start();
    kit.setExtraParameter("pisw", "true");
    kit.setExtraParameter("return_audio_focus", "true");
  });
}

void AdsCallerManager::onMediationStarted() {
  // Should the kit report its start again, the load and reward listeners are not attached a second
  // time. They come before the first loads below, so that the outcome of those is heard.
  if (!std::exchange(maxAdsInitialized, true)) {
    listenToMediationInterstitials();
    listenToMediationRewards();
  }
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner}) {
    MediationKit::current().events(format).revenuePaid.subscribe(this, &AdsCallerManager::reportRevenue);
  }
  LoadInterstitial();
  // Here the mobile-ads kit is left out, so both banners and the app-open ad are requested
  // straight from mediation instead of falling back to it.
  if (Prefs::getInt(keys::kCountryFlag) == keys::kCountryRussia) {
    useAdmob = false;
    smallBanner_->requestFromMediation();
    topBanner_->requestFromMediation();
    RequestAndLoadAppOpenAd_MAX();
  }
  LoadRewardedVideo();
}

void AdsCallerManager::loadFromMediation(AdFormat format, const std::string& unitId) {
  guardKitCall([&] {
    MediationKit::current().setExtraParameter("return_audio_focus", "true");
    MediationKit::current().load(format, unitId);
  });
}

void AdsCallerManager::loadFromMobileAds(AdFormat format, const std::string& unitId,
                                         void (AdsCallerManager::*loaded)(Ad)) {
  // Without permission nothing is requested and `loaded` is not called, so none of the fallbacks
  // in those handlers run either.
  if (mayRequestAds())
    guardKitCall([&] { MobileAdsKit::current().load(format, unitId, {}, callbackTo(this, loaded)); });
}

bool AdsCallerManager::mayRequestAds() const {
  // The player may take back in the privacy options what was agreed at the start.
  bool allowed = false;
  // Without consent at the start the consent kit is not even asked; if asking it fails, `allowed`
  // stays false.
  if (hasConsent_) guardKitCall([&allowed] { allowed = ConsentKit::current().canRequestAds(); });
  return allowed;
}

bool AdsCallerManager::mayRetry(int& failuresInARow) {
  // The count runs 1, 2, 0: the first two failures answer true and the third answers false. A
  // successful mediation load sets it to 0, so only failures in a row add up.
  failuresInARow = (failuresInARow + 1) % kFailuresBeforeResting;
  return failuresInARow != 0;
}

void AdsCallerManager::SetCanvasStatus(bool status) { setActiveIfSet(adsCanvas, status); }

// The panels share one canvas, which is switched along with each of them. Lowering one therefore
// turns the canvas off even if another panel is still on.
void AdsCallerManager::showCover(Ref<SceneObject> panel, bool shown) {
  SetCanvasStatus(shown);
  setActiveIfSet(panel, shown);
}

void AdsCallerManager::RefreshSafeAreas() {
  for (const Ref<ui::SafeArea>& area : _safeAreas) {
    if (area) area->refresh();
  }
}

void AdsCallerManager::onFullScreenAdClosed() {
  // Raised once more at the closing, so that a return from the background arriving with it is
  // still taken for the ad's.
  otherAdsShowingBool = true;
  // An ad shown inside the application brings no return from the background to clear that flag.
  invokeAfter(kAfterAdSeconds, &AdsCallerManager::OtherAdsBoolDelay);
  startSequence(UnpauseAudiolistener());
}

Sequence AdsCallerManager::UnpauseAudiolistener() {
  co_await realSeconds(kRestoreDelayRealSeconds);
  Log::info("resetsmallad {}", smallBannerisShowing);
  // Hiding and showing again makes the kit apply the visibility afresh, and `ShowSmallBanner` sets
  // the flag that `HideSmallBanner` has just cleared. Offline the banner stays hidden but wanted.
  if (smallBannerisShowing) {
    HideSmallBanner();
    ShowSmallBanner();
  }
  Audio::setListenerPaused(false);
  Audio::setListenerVolume(1);
  guardKitCall([] { MediationKit::current().setMuted(false); });
}

void AdsCallerManager::InterAdWatchedFirebaseEvent() { countWatch("UserInterAdsWatched", "Ads_Interstital_Watched_"); }
void AdsCallerManager::RewardAdWatchedFirebaseEvent() { countWatch("UserRewardAdsWatched", "Ads_Reward_Watched_"); }
void AdsCallerManager::AppopenAdWatchedFirebaseEvent() { countWatch("UserAppopenAdsWatched", "Ads_Appopen_Watched_"); }

/// Straight to the kit: revenue is reported on low-end devices too.
void AdsCallerManager::reportRevenue(const AdInfo& ad) {
  if (Prefs::getInt(keys::kAnalyticsUnavailable) != 0) return;
  // Platform and currency are fixed values, as only the mediation kit's revenue events are
  // subscribed to this method.
  const AnalyticsParameter parameters[] = {{"ad_platform", "AppLovin"}, {"ad_source", ad.network},
                                           {"ad_unit_name", ad.unitId}, {"ad_format", ad.format},
                                           {"value", ad.revenue},       {"currency", "USD"}};
  guardKitCall([&] { AnalyticsKit::current().logEvent("ad_impression", parameters); });
}

}  // namespace lumbreck
