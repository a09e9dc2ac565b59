/*
 * Serves advertisements by unit id from the house supply. A load files its card under format and
 * unit, a show takes it out again, and the outcome goes to the event set of that format. Banners
 * are kept apart, one for each unit id, and start loading as soon as they are created.
 */
#include "kits/ads/house/house_banner.h"
#include "kits/ads/house/house_kits.h"
#include "kits/ads/house/house_screen.h"

namespace lumbreck {
namespace {

/// The game's own cards earn nothing, but every showing is still reported.
AdInfo infoOf(AdFormat format, const std::string& unitId) {
  // The names stand in the order of the `AdFormat` values, which index them; a new format needs
  // its name here.
  constexpr std::array<const char*, kAdFormatCount> kFormatNames{"interstitial", "rewarded", "app_open", "banner"};
  return {.unitId = unitId, .network = "house", .format = kFormatNames.at(static_cast<std::size_t>(format))};
}

}  // namespace

std::shared_ptr<MediationKit> MediationKit::makeLocal() { return std::make_shared<HouseMediationKit>(); }

void HouseMediationKit::start() {
  if (supply.starts) answerAfter(0, [this] { started(); });
}

void HouseMediationKit::load(AdFormat format, const std::string& unitId) {
  supply.fetch(unitId, [this, format, unitId](const std::shared_ptr<HouseCard>& card) {
    // A failed load stores null over any earlier card, so `isReady` must test the pointer as well
    // as the entry.
    loaded_[{format, unitId}] = card;
    (card ? events(format).loaded : events(format).loadFailed)(infoOf(format, unitId));
  });
}

bool HouseMediationKit::isReady(AdFormat format, const std::string& unitId) const {
  const auto found = loaded_.find({format, unitId});
  return found != loaded_.end() && found->second && HouseSupply::isAllowed();
}

void HouseMediationKit::show(AdFormat format, const std::string& unitId) {
  // Taking the card out makes a load good for one attempt, even one that fails. A unit never
  // loaded yields null here and ends in `displayFailed`.
  const std::shared_ptr<HouseCard> card = std::move(loaded_[{format, unitId}]);
  const AdInfo info = infoOf(format, unitId);
  const MediationEvents& report = events(format);
  // The callbacks run after this call has returned, so they copy `info`; `report` refers into the
  // kit, which must outlive the screen.
  const HouseScreen::Callbacks callbacks{.rewarded = [&report, info] { report.rewardReceived(info); },
                                         .closed = [&report, info] { report.hidden(info); }};
  if (!card || !supply.shows || !HouseScreen::show(*card, format, callbacks)) return report.displayFailed(info);
  report.displayed(info);
  report.revenuePaid(info);
}

void HouseMediationKit::createBanner(const std::string& unitId, BannerPosition position) {
  // Without this, an earlier banner of the same unit would stay on the screen with nothing left to
  // reach it by.
  destroyBanner(unitId);
  const Ref<HouseBanner> banner = HouseBanner::create(BannerSize::Adaptive, position);
  banners_[unitId] = banner;
  const AdInfo info = infoOf(AdFormat::Banner, unitId);
  const MediationEvents& report = events(AdFormat::Banner);
  // Paid when the banner first comes on the screen, not when it loads.
  banner->onImpression = [&report, info] { report.revenuePaid(info); };
  supply.fetch(unitId, [banner, &report, info](const std::shared_ptr<HouseCard>& card) {
    // The banner may have been destroyed while its card was loading; then neither event is sent.
    if (!banner) return;
    if (!card) return report.loadFailed(info);
    banner->setCard(*card);
    report.loaded(info);
  });
}

void HouseMediationKit::setBannerExtraParameter(const std::string& unitId, const std::string& name,
                                                const std::string& value) {
  const Ref<HouseBanner> banner = banners_[unitId];
  if (banner && name == "adaptive_banner")
    banner->setSize(value == "false" ? BannerSize::Standard : BannerSize::Adaptive);
}

void HouseMediationKit::setBannerWidth(const std::string& unitId, float widthDp) {
  if (const Ref<HouseBanner> banner = banners_[unitId]) banner->setWidth(widthDp);
}

void HouseMediationKit::setBannerVisible(const std::string& unitId, bool visible) {
  if (const Ref<HouseBanner> banner = banners_[unitId]) banner->visible = visible;
}

void HouseMediationKit::destroyBanner(const std::string& unitId) {
  // Clearing the entry makes a second call, or one for an unknown unit, do nothing.
  if (const Ref<HouseBanner> banner = std::exchange(banners_[unitId], nullptr)) banner->object().destroy();
}

}  // namespace lumbreck
