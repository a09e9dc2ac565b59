/*
 * Passes the modes' advertising steps to the service, if there is one; the interstitials ask their
 * remote switch first.
 */
#include "game/modes/management/mode_ads.h"

#include "game/services/ads_caller_manager.h"

namespace lumbreck::mode_ads {

void showRectangleBanner() { withAds(&AdsCallerManager::ShowSmallBanner); }
void hideRectangleBanner() { withAds(&AdsCallerManager::HideSmallBanner); }

void oweInterstitial() {
  if (AdsCallerManager::Instance()) AdsCallerManager::IntestrialShowAdBool = true;
}

void showInterstitialIf(std::string_view adSwitch) {
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitial);
}

void showPauseInterstitialIf(std::string_view adSwitch) {
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitialAdAdmob);
}

// The preload starts as the pause opens, which gives the interstitial time to arrive before a
// pause button asks for it.
void preparePause() {
  oweInterstitial();
  showRectangleBanner();
  preloadPauseInterstitial();
}

}  // namespace lumbreck::mode_ads
