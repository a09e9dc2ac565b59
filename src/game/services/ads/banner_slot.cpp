/*
 * Walks a banner down its chain, from a failing unit to the next link, and gives up the old banner
 * before asking for a new one. `link_` records which link holds the slot, so that visibility and
 * destruction reach the right kit. `hasLoaded_` holds back visibility changes until something has
 * loaded.
 */
#include "game/services/ads/banner_slot.h"

#include "engine/platform/device.h"
#include "kits/ads/mediation_kit.h"
#include "kits/ads/mobile_ads_kit.h"

namespace lumbreck {
namespace {

constexpr float kStandardWidthDp = 320;

}  // namespace

void BannerSlot::request(BannerPosition position) {
  if (!Device::isOnline()) return;
  destroyAll();
  position_ = position;
  // Must follow `destroyAll`, which puts `link_` back to None.
  link_ = canRequestHighFloor_ ? Link::HighFloor : Link::Normal;
  guardKitCall([this] {
    const std::string& unit = link_ == Link::HighFloor ? chain_.highFloorUnit : chain_.normalUnit;
    view_ = MobileAdsKit::current().createBanner(unit, chain_.size, position_);
    view_->loaded.subscribe(this, &BannerSlot::onLoaded);
    view_->loadFailed.subscribe(this, &BannerSlot::onViewFailed);
    view_->load({});
  });
}

void BannerSlot::onViewFailed() {
  view_.reset();
  // A high-floor failure asks again at the same position with the normal unit; a failure of that
  // one goes to mediation, at the chain's own position.
  if (link_ != Link::HighFloor) return requestFromMediation();
  canRequestHighFloor_ = false;
  request(position_);
}

void BannerSlot::requestFromMediation(std::optional<BannerPosition> position) {
  destroyAll();
  link_ = Link::Mediation;
  guardKitCall([&] {
    MediationKit& kit = MediationKit::current();
    kit.events(AdFormat::Banner).loaded.subscribe(*this, &BannerSlot::onMediationLoaded);
    kit.createBanner(chain_.mediationUnit, position.value_or(chain_.mediationPosition));
    if (chain_.size != BannerSize::Standard) return;
    kit.setBannerExtraParameter(chain_.mediationUnit, "adaptive_banner", "false");
    kit.setBannerWidth(chain_.mediationUnit, kStandardWidthDp);
  });
}

void BannerSlot::onMediationLoaded(const AdInfo& ad) {
  // The event belongs to the whole banner format, so the slot answers only to its own unit.
  if (link_ == Link::Mediation && ad.unitId == chain_.mediationUnit) onLoaded();
}

/// A kit may load a banner again to refresh it; only the first load hides it.
void BannerSlot::onLoaded() {
  // `hasLoaded_` turns true before the call, because `setVisible` ignores a slot that has not
  // loaded.
  if (!std::exchange(hasLoaded_, true)) setVisible(false);
}

void BannerSlot::setVisible(bool visible) {
  if (!hasLoaded_) return;
  guardKitCall([&] {
    if (view_) view_->setVisible(visible);
    if (link_ == Link::Mediation) MediationKit::current().setBannerVisible(chain_.mediationUnit, visible);
  });
}

void BannerSlot::destroyNormalView() {
  if (link_ == Link::Normal) destroyAll();
}

void BannerSlot::destroyAll() {
  view_.reset();
  hasLoaded_ = false;
  if (std::exchange(link_, Link::None) != Link::Mediation) return;
  guardKitCall([this] { MediationKit::current().destroyBanner(chain_.mediationUnit); });
}

}  // namespace lumbreck
