/*
 * Wraps house cards in objects that the caller owns. A successful full-screen load yields an
 * advertisement holding its card, while a banner view owns a banner in the scene and fetches a
 * card for it at each load. Both refer to the kit's supply, so the kit must outlive them.
 */
#include "kits/ads/house/house_banner.h"
#include "kits/ads/house/house_kits.h"
#include "kits/ads/house/house_screen.h"

namespace lumbreck {
namespace {

class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  HouseFullScreenAd(const HouseSupply& supply, AdFormat format, std::shared_ptr<HouseCard> card)
      : supply_(supply), format_(format), card_(std::move(card)) {}

  bool canShow() const override { return card_ && HouseSupply::isAllowed(); }

  void show(std::function<void()> onReward) override {
    // A handler may discard this ad.
    const auto self = shared_from_this();
    // Moving the card out makes `canShow` false from here on, and a second call reports
    // `showFailed`.
    const std::shared_ptr<HouseCard> card = std::move(card_);
    // The close callback holds `self`, so a caller may let go of the advertisement while it is on
    // the screen and `closed` still fires.
    const HouseScreen::Callbacks callbacks{std::move(onReward), [self] { self->closed(); }};
    // The supply is asked now, not at loading, so a test can make an already loaded advertisement
    // fail.
    const bool shown = card && supply_.shows && HouseScreen::show(*card, format_, callbacks);
    shown ? opened() : showFailed();
  }

 private:
  const HouseSupply& supply_;
  AdFormat format_;
  std::shared_ptr<HouseCard> card_;
};

class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(const HouseSupply& supply, std::string unitId, HouseBanner& banner)
      : supply_(supply), unitId_(std::move(unitId)), banner_(banner) {}
  ~HouseBannerView() override {
    // The banner lasts across scenes, so nothing but this would remove it when the view goes.
    if (banner_) banner_->object().destroy();
  }

  void load(const AdRequest& /*request*/) override {
    // The weak pointer lets the view be dropped during a load; the late answer is then ignored.
    supply_.fetch(unitId_, [weakSelf = weak_from_this()](const std::shared_ptr<HouseCard>& card) {
      const auto self = weakSelf.lock();
      if (!self) return;
      if (!card) return self->loadFailed();
      self->banner_->setCard(*card);
      self->loaded();
    });
  }

  void setVisible(bool visible) override { banner_->visible = visible; }

 private:
  const HouseSupply& supply_;
  std::string unitId_;
  Ref<HouseBanner> banner_;
};

}  // namespace

std::shared_ptr<MobileAdsKit> MobileAdsKit::makeLocal() { return std::make_shared<HouseMobileAdsKit>(); }

void HouseMobileAdsKit::start(std::function<void(bool)> done) {
  // `starts` is copied at the call, so changing it later does not alter this answer.
  answerAfter(0, [started = supply.starts, done = std::move(done)] { done(started); });
}

void HouseMobileAdsKit::load(AdFormat format, const std::string& unitId, const AdRequest& /*request*/, Loaded done) {
  supply.fetch(unitId, [this, format, done = std::move(done)](std::shared_ptr<HouseCard> card) {
    // A null card becomes a null advertisement, which is how the caller learns of a failed load.
    done(card ? std::make_shared<HouseFullScreenAd>(supply, format, std::move(card)) : nullptr);
  });
}

std::shared_ptr<BannerView> HouseMobileAdsKit::createBanner(const std::string& unitId, BannerSize size,
                                                            BannerPosition position) {
  return std::make_shared<HouseBannerView>(supply, unitId, HouseBanner::create(size, position));
}

}  // namespace lumbreck
