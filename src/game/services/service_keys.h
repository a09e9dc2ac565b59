// The preference keys through which the services and their callers talk. Switches are integers, 1 for on.
#pragma once

#include <string_view>

namespace lumbreck::service_keys {

// The remote switches: whether an advertisement is shown at that moment.
inline constexpr std::string_view kEnableAds = "enableads";
inline constexpr std::string_view kAppOpenInSplash = "appopen_in_splash";
inline constexpr std::string_view kResumeAdInPause = "resume_ad_in_pause";
inline constexpr std::string_view kRestartAdInPause = "restart_ad_in_pause";
inline constexpr std::string_view kMainMenuAdInPause = "mainmenu_ad_in_pause";
inline constexpr std::string_view kAdOnComplete = "ad_on_complete";
inline constexpr std::string_view kAdOnFail = "ad_on_fail";
inline constexpr std::string_view kRectangleBanner = "rectangle_banner";
/// A text of '1' and '0', a character an occasion.
inline constexpr std::string_view kExtraInterstitials = "extra_interstitial_ads";
/// The least memory, in MB, at which the boards in the world are filled.
inline constexpr std::string_view kBoardsMemory = "show_gadsme_ads";
inline constexpr std::string_view kBoardsOff = "offgadsmeboards";

inline constexpr std::string_view kLowEndDevice = "LowerDvc";
inline constexpr std::string_view kAnalyticsUnavailable = "FireBaseDB";
/// Set when a reward is earned, and cleared by whoever acts on it.
inline constexpr std::string_view kRewardWatched = "RewardWacthed";

inline constexpr std::string_view kCountryFlag = "Russia";
inline constexpr int kCountryUnknown = 0;
inline constexpr int kCountryRussia = 1;
inline constexpr int kCountryOther = 2;

}  // namespace lumbreck::service_keys
