// A house card over the whole screen. The game stands still behind it.
#pragma once

#include <functional>

#include "engine/core/time_hold.h"
#include "engine/ui/builder.h"
#include "kits/ads/ad_types.h"

namespace lumbreck {

struct HouseCard;

class HouseScreen final : public Component {
 public:
  /// A rewarded card pays after this long, and can be closed only then.
  static constexpr float kRewardSeconds = 3;

  struct Callbacks {
    std::function<void()> rewarded;
    std::function<void()> closed;
  };

  /// False, and nothing shown, while another is up or consent has been withdrawn.
  static bool show(const HouseCard& card, AdFormat format, Callbacks callbacks);
  static bool isShown() { return static_cast<bool>(shown_); }

  explicit HouseScreen(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

 private:
  void build(const HouseCard& card);
  Sequence countDownToReward();
  void close();

  static inline Ref<HouseScreen> shown_;

  Callbacks callbacks_;
  TimeHold hold_;
  Ref<SceneObject> closeButton_;
  Ref<ui::Text> countdown_;
  Ref<ui::Image> progress_;
};

}  // namespace lumbreck
