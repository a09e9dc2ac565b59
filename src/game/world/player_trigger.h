// The base of the triggers that react to the player's train.
#pragma once

#include "game/train/rules/tag_rules.h"

namespace lumbreck {

class PlayerTrigger : public Component {
 public:
  void onTriggerEnter(Collider& other) override {
    if (other.object().hasTag(kPlayerTag)) onPlayerEnter();
  }

 protected:
  virtual void onPlayerEnter() = 0;
};

}  // namespace lumbreck
