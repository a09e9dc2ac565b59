// The advertising steps that both management modes take. Each does nothing without the advertising service.
#pragma once

#include <string_view>

namespace lumbreck::mode_ads {

void showRectangleBanner();
void hideRectangleBanner();
/// Leaves the menu an interstitial to show; starting a level takes it back.
void oweInterstitial();
/// These take one of the remote switches of `service_keys`.
void showInterstitialIf(std::string_view adSwitch);
void showPauseInterstitialIf(std::string_view adSwitch);
void preparePause();

}  // namespace lumbreck::mode_ads
