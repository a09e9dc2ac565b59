// The game's one advertising service, over two kits that stand in for each other. Callers go through `withAds`:
//
//     withAds(&AdsCallerManager::ShowSmallBanner);
//     withAds(&AdsCallerManager::ShowRewardedAd, 0);
//     if (isAdSwitchOn(service_keys::kAdOnComplete)) withAds(&AdsCallerManager::ShowInterstitial);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "game/services/service_keys.h"
#include "game/services/service_settings.h"
#include "kits/ads/ad_types.h"

namespace lumbreck {

namespace ui {
class SafeArea;
}
class BannerSlot;
class FullScreenAd;
struct AdInfo;

/// Without the player's consent it stays idle for the run: only the "no video available" notice ever shows.
class AdsCallerManager final : public Component {
 public:
  /// Empty until the splash has switched the ads object on.
  static Ref<AdsCallerManager> Instance();

  /// The modes set this on leaving a level; the menu then shows one interstitial and clears it.
  static inline PerRun<bool> IntestrialShowAdBool;
  /// 0 until the menu starts a level, then 1 until that level starts, then 2.
  static inline PerRun<int> showadbeforelevel1;

  /// Raised when a reward is earned in the main menu, and in the character scene. Their controllers subscribe.
  static inline PerRun<Event<>> rewardInMenu;
  static inline PerRun<Event<>> rewardInCharacterScene;
  /// The tile puzzle's controller puts itself here: while it lives, a reward excuses no interstitial.
  static inline Ref<Component> tilePuzzle;

  std::string Max_SdkKey;
  AdUnitIds units;
  bool enable_Max_TestAds = false;
  std::vector<std::string> testDevices;
  Ref<SceneObject> adsCanvas;
  Ref<SceneObject> interstitialAdPanel;
  /// Never switched on here; callers switch it off.
  Ref<SceneObject> interstitialAdPanelcongrats;
  Ref<SceneObject> VideoNotAvailblePanel;
  Ref<SceneObject> appOpenBlackPanel;
  std::vector<Ref<ui::SafeArea>> _safeAreas;

  /// Cleared once the first app-open request has been answered.
  bool checkappopenload = true;
  /// A reward was earned, so the next interstitial is skipped.
  bool RewardAdWatched = false;
  int Rewardidentifier = 0;
  /// The last mobile-ads app-open request succeeded.
  bool showAdmobOpenAd = false;

  // Interstitials. A request never blocks and never reports back.

  /// From whichever kit loaded one last.
  void ShowInterstitial();
  void ShowInterstitialAdAdmob();
  void LoadInterstitialAdAdmob();

  // Rewarded ads. A request ends in `GiveReward` or in the notice.

  void ShowRewardedAd(int rewardindentifier);
  /// Whether `ShowRewardedAd` would show one now rather than the notice.
  bool isRewardedAdReady() const;
  void ShowRewardedAdAdmob();
  void LoadRewardedVideo();
  void LoadRewardedAdAdmob();
  void GiveReward();
  void NoNetAvailable();
  void DestroyRewardedAd() { _rewardedAd.reset(); }

  // Banners. Each is made once and starts hidden; showing and hiding never makes one.

  void RequestAdaptiveBanner();
  void RequestSmallBanner(BannerPosition pos);
  void ShowAdaptiveBanner();
  void HideAdaptiveBanner();
  /// Leaves it wanted, so that it comes back.
  void HideAdaptiveBannerAppOpen();
  void ShowSmallBanner();
  void HideSmallBanner();
  void DestroySmallBanner();
  void HideandDestroyAllLoadedAds();

  // App-open ads

  void ShowAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void RequestAndLoadAppOpenAd();
  void RequestAndLoadAppOpenAd_MAX();
  void ShowOpenAd_Max();
  void DestroyAppOpenAd() { appOpenAd.reset(); }

  void SetCanvasStatus(bool status);
  void RefreshSafeAreas();

 private:
  using Ad = std::shared_ptr<FullScreenAd>;

  // In game time: before turning to the other kit after a failure, and between an ad's end and what follows from it.
  static constexpr float kFallbackSeconds = 1;
  static constexpr float kAfterAdSeconds = 2;

  void onEnable() override;
  void onBackground(bool inBackground) override;

  void DelaySett();
  void onMobileAdsStarted(bool started);
  void startMediation();
  void onMediationStarted();
  void showCover(Ref<SceneObject> panel, bool shown);
  void onFullScreenAdClosed();
  Sequence UnpauseAudiolistener();
  void OtherAdsBoolDelay() { otherAdsShowingBool = false; }
  void InterAdWatchedFirebaseEvent();
  void RewardAdWatchedFirebaseEvent();
  void AppopenAdWatchedFirebaseEvent();
  void reportRevenue(const AdInfo& ad);
  static void loadFromMediation(AdFormat format, const std::string& unitId);
  void loadFromMobileAds(AdFormat format, const std::string& unitId, void (AdsCallerManager::*loaded)(Ad));
  static bool mayRetry(int& failuresInARow);

  // ads/interstitials.cpp
  void listenToMediationInterstitials();
  Sequence coverThenShowInterstitial(bool (AdsCallerManager::*show)());
  bool showMediationInterstitial();
  bool showMobileAdsInterstitial();
  void LoadInterstitial();
  void onMobileAdsInterstitialLoaded(Ad ad);
  void onInterstitialClosed();

  // ads/rewards.cpp
  void showRewardedOrNotice(const std::function<bool()>& show);
  void listenToMediationRewards();
  void onMobileAdsRewardedLoaded(Ad ad);
  void onRewardedClosed();
  Sequence ShowVideoNotAvailableDialogue();
  Sequence reloadRewarded();

  // ads/banners.cpp
  void addBannerSlots();
  void CreateSmallBanner() { RequestSmallBanner(BannerPosition::BottomLeft); }
  void bringBannersBack();

  // ads/app_open.cpp
  void onMobileAdsAppOpenLoaded(Ad ad);
  Sequence coverThenShowAppOpen();
  void OnAppOpenDisplayedEvent();
  void OnAppOpenDismissedEvent();
  void OnAppOpenDisplayFailedEvent();
  void onAppOpenClosed();
  void ResetAppOpenBool() { isShowingAppOpenAd = false; }

  static inline Ref<AdsCallerManager> _instance;
  /// None before the kit is asked to start, false until it has.
  static inline PerRun<std::optional<bool>> _isAdmobInitialized;

  /// Consent was given when the service started, and has not been taken back since.
  bool mayRequestAds() const;

  bool hasConsent_ = false;
  bool useAdmob = false;
  bool maxAdsInitialized = false;
  /// A full-screen ad has just been up, so a return from the background brings no app-open ad.
  bool otherAdsShowingBool = false;

  /// The mediation kit's ad of that format is the one that loaded last.
  bool maxInterstitialAdReady = false;
  bool maxRewardedAdReady = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  Ad _interstitialAd;
  Ad _rewardedAd;

  Ref<BannerSlot> topBanner_;
  Ref<BannerSlot> smallBanner_;
  /// What the callers want, whatever is on the screen.
  bool adaptiveBannerAdisOpen = false;
  bool smallBannerisShowing = false;

  Ad appOpenAd;
  /// In real time.
  double appOpenExpireTime = 0;
  bool isShowingAppOpenAd = false;
};

/// Calls the manager if there is one. An exception from a kit is logged and goes no further.
void withAds(const std::function<void(AdsCallerManager&)>& call);

template <class Argument>
void withAds(void (AdsCallerManager::*operation)(Argument), Argument argument) {
  withAds([&](AdsCallerManager& ads) { (ads.*operation)(argument); });
}

/// Whether one of the remote switches of `service_keys` is 1.
bool isAdSwitchOn(std::string_view key);
/// What a pause panel does as it opens: preloads the interstitial that its buttons show, where that kit is in use.
void preloadPauseInterstitial();
/// A level has begun, so the menu no longer owes an interstitial for the one before.
void cancelMenuInterstitial();

}  // namespace lumbreck
