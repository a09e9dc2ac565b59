// The mission manager's dealings with the outside: banners, interstitials, analytics and store pages.
#include "engine/platform/device.h"
#include "game/missions/game_master.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/custom_analytics.h"

namespace lumbreck {
namespace {

constexpr float kReportDelaySeconds = 1;

void promote(const std::string& package) {
  if (Device::isOnline()) Device::openLink(ServiceSettings::current().storePageOf(package));
}

}  // namespace

// The names cross over: this one asks for the adaptive banner, while the small banner belongs to
// ShowRectbanner and RectHideBannerGMS.
void GameMaster::showsmallbanners() { withAds(&AdsCallerManager::ShowAdaptiveBanner); }

void GameMaster::ShowRectbanner() { withAds(&AdsCallerManager::ShowSmallBanner); }

void GameMaster::RectHideBannerGMS() { withAds(&AdsCallerManager::HideSmallBanner); }

void GameMaster::showCompletionAd() {
  withAds([](AdsCallerManager& ads) {
    // Set whether or not the remote switch lets the interstitial show.
    AdsCallerManager::IntestrialShowAdBool = true;
    if (isAdSwitchOn(service_keys::kAdOnComplete)) ads.ShowInterstitial();
  });
}

// Resume, restart and menu each pass their own switch, so the ads of the pause panel can be turned
// off one by one.
void GameMaster::showPauseAd(std::string_view remoteSwitch) {
  if (isAdSwitchOn(remoteSwitch)) withAds(&AdsCallerManager::ShowInterstitialAdAdmob);
}

void GameMaster::showads() {
  showCompletionAd();
  withAds([](AdsCallerManager& ads) { setActiveIfSet(ads.interstitialAdPanelcongrats, false); });
}

Sequence GameMaster::CallInterstitialAdcongrats() {
  co_await nextFrame();
  showads();
}

// The message is taken by value because the coroutine outlives the call: callers pass a temporary
// string, and a reference to it would dangle after the one-second wait.
Sequence GameMaster::callfierbase(std::string firbasemsg) {
  co_await seconds(kReportDelaySeconds);
  CustomAnalytics::eventMessage(firbasemsg);
}

void GameMaster::LP_Cross_PROMO_Click() { promote(ServiceSettings::current().firstPromotedGame); }

void GameMaster::LC_Cross_PROMO_Click() { promote(ServiceSettings::current().secondPromotedGame); }

void GameMaster::LF_Cross_PROMO_Click() { promote(ServiceSettings::current().thirdPromotedGame); }

}  // namespace lumbreck
