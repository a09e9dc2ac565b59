// The addresses, unit ids and keys of the outside services, from data/settings.json.
#pragma once

#include <string>
#include <vector>

namespace lumbreck {

class Json;

struct AdUnitIds {
  // The mediation kit's.
  std::string Max_InterstitialAdUnitId;
  std::string Max_RewardedAdUnitId;
  std::string Max_BannerAdUnitId;
  /// The top banner, whatever the name says.
  std::string Max_BannerBottomCenterAdUnitId;
  std::string Max_OpenAdUnitId;

  // The mobile-ads kit's.
  std::string InterstitialAdId;
  std::string RewardedAdId;
  std::string OpenAdId;
  std::string AdmobAdaptiveBannerHighFloorAdId;
  std::string AdmobAdaptiveBannerAdId;
  std::string AdmobSmallBannerHighFloorAdId;
  std::string AdmobSmallBannerAdId;
};

/// An empty address is never connected to. A host is an address without a path, such as "https://store.example".
struct ServiceSettings {
  std::string configUrl;
  std::string geolocationHost;
  std::string storeHost;
  /// This game's page in the store.
  std::string storeLink;
  std::string makerHost;
  /// The maker's page in the store.
  std::string developerPage;
  /// For each of three social networks, the start of an address that shares the link put after it.
  std::vector<std::string> sharePages;
  /// The package names of the games that this one promotes.
  std::string firstPromotedGame;
  std::string secondPromotedGame;
  std::string thirdPromotedGame;

  std::string mediationKey;
  /// With any, the mediation kit runs in test mode.
  std::vector<std::string> testDevices;
  AdUnitIds adUnits;

  /// This run's, read on first use. A bad file is one error, and leaves everything empty.
  static ServiceSettings& current();
  static ServiceSettings read(const Json& json);

  /// The address of a game's page in the store; empty while either part is.
  std::string storePageOf(const std::string& package) const;
  /// The address that shares this game's page on one of the networks; empty while either part is.
  std::string shareLinkOn(std::size_t network) const;
};

/// `path` on `host`; empty for an empty host.
std::string addressOn(const std::string& host, const std::string& path);

}  // namespace lumbreck
