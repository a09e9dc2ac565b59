/*
 * Sets up the adaptive and the small banner as two slots and turns the callers' wishes into calls
 * on them. Two flags remember what is wanted apart from what is visible, so a full-screen ad can
 * hide both banners and `bringBannersBack` can restore them. `addBannerSlots` has to run first, as
 * the other methods use the slots without testing them.
 */
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "game/services/ads/banner_slot.h"
#include "game/services/ads_caller_manager.h"

namespace lumbreck {

void AdsCallerManager::addBannerSlots() {
  topBanner_ = object().add<BannerSlot>(BannerSlot::Chain{.size = BannerSize::Adaptive,
                                                          .highFloorUnit = units.AdmobAdaptiveBannerHighFloorAdId,
                                                          .normalUnit = units.AdmobAdaptiveBannerAdId,
                                                          .mediationUnit = units.Max_BannerBottomCenterAdUnitId,
                                                          .mediationPosition = BannerPosition::TopRight});
  smallBanner_ = object().add<BannerSlot>(BannerSlot::Chain{.size = BannerSize::Standard,
                                                            .highFloorUnit = units.AdmobSmallBannerHighFloorAdId,
                                                            .normalUnit = units.AdmobSmallBannerAdId,
                                                            .mediationUnit = units.Max_BannerAdUnitId,
                                                            .mediationPosition = BannerPosition::BottomLeft});
}

void AdsCallerManager::RequestAdaptiveBanner() {
  if (mayRequestAds()) topBanner_->request(BannerPosition::Top);
}

void AdsCallerManager::RequestSmallBanner(BannerPosition pos) {
  if (!mayRequestAds()) return;
  // Where the mobile-ads kit is not in use, the chain's first two links are passed over.
  useAdmob ? smallBanner_->request(pos) : smallBanner_->requestFromMediation(pos);
}

void AdsCallerManager::ShowAdaptiveBanner() {
  // Offline the slot is left alone but the wish is still noted, so a later `bringBannersBack` can
  // honour it.
  if (Device::isOnline()) topBanner_->setVisible(true);
  adaptiveBannerAdisOpen = true;
}

void AdsCallerManager::HideAdaptiveBanner() {
  HideAdaptiveBannerAppOpen();
  adaptiveBannerAdisOpen = false;
}

void AdsCallerManager::HideAdaptiveBannerAppOpen() { topBanner_->setVisible(false); }

void AdsCallerManager::ShowSmallBanner() {
  smallBanner_->setVisible(Device::isOnline());
  smallBannerisShowing = true;
}

void AdsCallerManager::HideSmallBanner() {
  smallBanner_->setVisible(false);
  smallBannerisShowing = false;
}

void AdsCallerManager::bringBannersBack() {
  if (smallBannerisShowing) ShowSmallBanner();
  if (adaptiveBannerAdisOpen) ShowAdaptiveBanner();
}

// Only a banner from the normal unit goes; a high-floor or mediation one stays.
void AdsCallerManager::DestroySmallBanner() { smallBanner_->destroyNormalView(); }

// Loaded interstitial and rewarded ads are kept, and so are the flags for wanted banners.
void AdsCallerManager::HideandDestroyAllLoadedAds() {
  topBanner_->destroyAll();
  smallBanner_->destroyAll();
  DestroyAppOpenAd();
}

}  // namespace lumbreck
