// A house card as a banner at the screen's edge. It takes no touches, and gives way to whatever the game shows there.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/scene_object.h"
#include "kits/ads/ad_types.h"

namespace lumbreck {

struct HouseCard;

class HouseBanner final : public Component {
 public:
  /// Lasts across scenes until its object is destroyed; it shows nothing until it has a card.
  static HouseBanner& create(BannerSize size, BannerPosition position);

  HouseBanner(BannerSize size, BannerPosition position);

  void setCard(const HouseCard& card);
  void setSize(BannerSize size);
  void setWidth(float widthDp) { sizeDp_.x = widthDp; }
  bool isOnScreen() const { return face_ && face_->isActive(); }
  Rect screenRect() const;

  bool visible = true;
  /// Called when it first comes on the screen.
  std::function<void()> onImpression;

 private:
  void onAfterFrame() override;
  void findRoom();
  Rect rectAt(float slide) const;

  Vec2 sizeDp_;
  BannerPosition position_;
  Ref<SceneObject> face_;
  /// Where it stands along its edge: 0 at the left end, 1 at the right.
  float slide_;
  double nextLookRealTime_ = 0;
};

}  // namespace lumbreck
