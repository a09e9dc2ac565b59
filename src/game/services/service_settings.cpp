/*
 * Turns settings.json into one structure of addresses, ids and keys, shared for the run.
 * ServiceSettings::current() loads it on the first call and then returns the same held object,
 * even when loading failed and everything in it is empty. The link helpers build addresses from
 * those parts and return an empty string when a part they need is empty, so a caller has one
 * result to test.
 */
#include "game/services/service_settings.h"

#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"

namespace lumbreck {
namespace {

// The optional tells "not read yet" from "read, but empty", so a bad file is not loaded and
// reported again at each call.
PerRun<std::optional<ServiceSettings>> settings;

AdUnitIds readUnits(const Json& mediation, const Json& mobileAds) {
  // Each list must name every member read from its object. "key" and "testDevices" belong here
  // although ServiceSettings::read() is what uses them. A new unit id needs its name in the list
  // as well as a line below.
  mediation.allowOnly({"key", "testDevices", "interstitial", "rewarded", "smallBanner", "topBanner", "appOpen"});
  mobileAds.allowOnly({"interstitial", "rewarded", "appOpen", "topBannerHighFloor", "topBanner", "smallBannerHighFloor",
                       "smallBanner"});
  // Designated initialisers must follow the order in which the fields are declared, so reordering
  // AdUnitIds means reordering these lines.
  return {.Max_InterstitialAdUnitId = mediation["interstitial"].asString(""),
          .Max_RewardedAdUnitId = mediation["rewarded"].asString(""),
          .Max_BannerAdUnitId = mediation["smallBanner"].asString(""),
          .Max_BannerBottomCenterAdUnitId = mediation["topBanner"].asString(""),
          .Max_OpenAdUnitId = mediation["appOpen"].asString(""),
          .InterstitialAdId = mobileAds["interstitial"].asString(""),
          .RewardedAdId = mobileAds["rewarded"].asString(""),
          .OpenAdId = mobileAds["appOpen"].asString(""),
          .AdmobAdaptiveBannerHighFloorAdId = mobileAds["topBannerHighFloor"].asString(""),
          .AdmobAdaptiveBannerAdId = mobileAds["topBanner"].asString(""),
          .AdmobSmallBannerHighFloorAdId = mobileAds["smallBannerHighFloor"].asString(""),
          .AdmobSmallBannerAdId = mobileAds["smallBanner"].asString("")};
}

}  // namespace

ServiceSettings ServiceSettings::read(const Json& json) {
  json.allowOnly({"addresses", "promotedGames", "mediation", "mobileAds"});
  const Json addresses = json["addresses"];
  addresses.allowOnly(
      {"config", "geolocationHost", "storeHost", "storeLink", "makerHost", "developerPage", "sharePages"});
  json["promotedGames"].allowOnly({"first", "second", "third"});
  ServiceSettings result{.configUrl = addresses["config"].asString(""),
                         .geolocationHost = addresses["geolocationHost"].asString(""),
                         .storeHost = addresses["storeHost"].asString(""),
                         .storeLink = addresses["storeLink"].asString(""),
                         .makerHost = addresses["makerHost"].asString(""),
                         .developerPage = addresses["developerPage"].asString(""),
                         .firstPromotedGame = json["promotedGames"]["first"].asString(""),
                         .secondPromotedGame = json["promotedGames"]["second"].asString(""),
                         .thirdPromotedGame = json["promotedGames"]["third"].asString(""),
                         .mediationKey = json["mediation"]["key"].asString(""),
                         .adUnits = readUnits(json["mediation"], json["mobileAds"])};
  for (const Json& device : json["mediation"]["testDevices"].items()) result.testDevices.push_back(device.asString());
  // The order in the file is kept, because shareLinkOn() picks a page by its position.
  for (const Json& page : addresses["sharePages"].items()) result.sharePages.push_back(page.asString());
  return result;
}

ServiceSettings& ServiceSettings::current() {
  std::optional<ServiceSettings>& held = *settings;
  if (held) return *held;
  try {
    // If loading or reading throws, emplace has stored nothing yet; the handler then fills the
    // holder with an empty structure. Only JsonError is handled, and other exceptions reach the
    // caller.
    return held.emplace(read(Json::load(contentPath("settings.json"))));
  } catch (const JsonError& error) {
    Log::error("{}", error.what());
    return held.emplace();
  }
}

std::string ServiceSettings::storePageOf(const std::string& package) const {
  return package.empty() ? "" : addressOn(storeHost, "/store/apps/details?id=" + package);
}

std::string ServiceSettings::shareLinkOn(std::size_t network) const {
  // The size is tested before the element is read, so a network number beyond the list gives an
  // empty link.
  if (storeLink.empty() || network >= sharePages.size() || sharePages[network].empty()) return "";
  std::string link = sharePages[network];
  // The store link becomes part of another address, so it is percent-encoded byte by byte: ':'
  // turns into %3A and '/' into %2F. The letter is unsigned because std::isalnum must not be given
  // a negative value, which a byte above 127 could be as a plain char.
  for (const unsigned char letter : storeLink) {
    const bool isPlain = std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    link += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return link;
}

std::string addressOn(const std::string& host, const std::string& path) {
  if (host.empty()) return "";
  // Slashes at the end of the host are cut, so a path that starts with one does not double it. For
  // "host//" the last other character is at 3, and 4 characters are kept. A host of slashes alone
  // finds npos, which plus 1 is 0, and leaves just the path.
  return host.substr(0, host.find_last_not_of('/') + 1) + path;
}

}  // namespace lumbreck
