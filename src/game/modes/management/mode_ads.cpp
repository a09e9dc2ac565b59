#include "game/modes/management/mode_ads.h"

#include "game/services/ads_caller_manager.h"

namespace lumbreck::mode_ads {

void showRectangleBanner() { withAds(&AdsCallerManager::ShowSmallBanner); }
void hideRectangleBanner() { withAds(&AdsCallerManager::HideSmallBanner); }

void oweInterstitial() {
  if (AdsCallerManager::Instance()) AdsCallerManager::IntestrialShowAdBool = true;
}

void forgiveInterstitial() {
  if (!AdsCallerManager::Instance()) return;
  if (!*AdsCallerManager::IntestrialShowAdBool && *AdsCallerManager::showadbeforelevel1 != 1) return;
  AdsCallerManager::IntestrialShowAdBool = false;
  AdsCallerManager::showadbeforelevel1 = 2;
}

void showInterstitialIf(std::string_view adSwitch) {
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitial);
}

void showPauseInterstitialIf(std::string_view adSwitch) {
  if (isAdSwitchOn(adSwitch)) withAds(&AdsCallerManager::ShowInterstitialAdAdmob);
}

void preparePause() {
  oweInterstitial();
  showRectangleBanner();
  preloadPauseInterstitial();
}

}  // namespace lumbreck::mode_ads
