// One place for a banner, filled by the first link of a chain that loads: the mobile-ads kit's high-floor unit, its
// normal unit, the mediation kit. Whatever fills it starts hidden.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "kits/ads/ad_types.h"

namespace lumbreck {

class BannerView;
struct AdInfo;

class BannerSlot final : public Component {
 public:
  struct Chain {
    BannerSize size;
    std::string highFloorUnit;
    std::string normalUnit;
    std::string mediationUnit;
    BannerPosition mediationPosition;
  };

  explicit BannerSlot(Chain chain) : chain_(std::move(chain)) {}

  /// From the head of the chain, but past a high-floor unit that has failed before. Offline, nothing happens.
  void request(BannerPosition position);
  void requestFromMediation(std::optional<BannerPosition> position = std::nullopt);
  void setVisible(bool visible);
  void destroyNormalView();
  void destroyAll();

 private:
  enum class Link { None, HighFloor, Normal, Mediation };

  void onLoaded();
  void onViewFailed();
  void onMediationLoaded(const AdInfo& ad);

  Chain chain_;
  BannerPosition position_ = BannerPosition::Top;
  Link link_ = Link::None;
  std::shared_ptr<BannerView> view_;
  bool canRequestHighFloor_ = true;
  bool hasLoaded_ = false;
};

}  // namespace lumbreck
