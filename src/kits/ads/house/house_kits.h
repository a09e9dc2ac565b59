// The local implementations of the three advertising services. All show house cards, and none opens a connection.
#pragma once

#include <map>

#include "kits/ads/board_kit.h"
#include "kits/ads/house/house_supply.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"

namespace lumbreck {

class HouseBanner;

class HouseMobileAdsKit : public MobileAdsKit {
 public:
  void start(std::function<void(bool started)> done) override;
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                           BannerPosition position) override;

  HouseSupply supply;
};

class HouseMediationKit : public MediationKit {
 public:
  // House cards are silent, need no account and are the same for testers.
  void setKey(const std::string& /*key*/) override {}
  void setTestDevices(const std::vector<std::string>& /*advertisingIds*/) override {}
  void setExtraParameter(const std::string& /*name*/, const std::string& /*value*/) override {}
  void setMuted(bool /*muted*/) override {}
  void start() override;

  void load(AdFormat format, const std::string& unitId) override;
  bool isReady(AdFormat format, const std::string& unitId) const override;
  void show(AdFormat format, const std::string& unitId) override;

  void createBanner(const std::string& unitId, BannerPosition position) override;
  void setBannerExtraParameter(const std::string& unitId, const std::string& name, const std::string& value) override;
  void setBannerWidth(const std::string& unitId, float widthDp) override;
  void setBannerVisible(const std::string& unitId, bool visible) override;
  void destroyBanner(const std::string& unitId) override;

  HouseSupply supply;

 private:
  std::map<std::pair<AdFormat, std::string>, std::shared_ptr<HouseCard>> loaded_;
  std::map<std::string, Ref<HouseBanner>> banners_;
};

/// Changes a board's poster only while the camera is not looking at it.
class HouseBoardKit : public BoardKit {
 public:
  void setChildDirected(bool childDirected) override { childDirected_ = childDirected; }
  void initialise() override { running_ = true; }
  void terminate() override { running_ = false; }
  void setCamera(Ref<Camera> camera) override { camera_ = camera; }
  std::shared_ptr<Texture> posterFor(const Renderer& face, std::shared_ptr<Texture> shown) override;

 private:
  bool isInView(const Renderer& face) const;

  bool childDirected_ = false;
  bool running_ = false;
  Ref<Camera> camera_;
};

}  // namespace lumbreck
