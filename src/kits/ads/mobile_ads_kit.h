// The advertising service that hands out each ad as an object of its own. It calls back on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "kits/ads/ad_types.h"
#include "kits/outside_service.h"

namespace lumbreck {

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// Shows once. Letting go of it discards it, though one that is on the screen stays until it is closed.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool canShow() const = 0;
  virtual void show(std::function<void()> onReward) = 0;

  Event<> opened;
  Event<> closed;
  Event<> showFailed;
};

/// Visible once it has loaded, unless it is hidden. Letting go of it destroys it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void load(const AdRequest& request) = 0;
  virtual void setVisible(bool visible) = 0;

  Event<> loaded;
  Event<> loadFailed;
};

class MobileAdsKit : public OutsideService<MobileAdsKit> {
 public:
  /// Gets null when the load failed.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd>)>;

  static std::shared_ptr<MobileAdsKit> makeLocal();

  /// May be called again; every caller hears how it went.
  virtual void start(std::function<void(bool started)> done) = 0;
  virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done) = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, BannerSize size,
                                                   BannerPosition position) = 0;
};

}  // namespace lumbreck
