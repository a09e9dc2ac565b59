// The number that goes with a "SpeedLimit" trigger.
#pragma once

#include "game/world/player_trigger.h"

namespace lumbreck {

namespace ui {
class Text;
}

/// The trigger rules show the notice; as the player's train passes, this writes its own limit on it and makes that
/// the one that fines and comfort go by.
class SpeedLimitPost : public PlayerTrigger {
 public:
  static constexpr float kKilometresAMile = 1.609344f;

  float limitKph() const { return static_cast<float>(limitMph) * kKilometresAMile; }

  int limitMph = 0;
  Ref<ui::Text> noticeNumber;

 private:
  void onPlayerEnter() override;
};

}  // namespace lumbreck
