// The base of the triggers that react to the player's train.
#pragma once

#include "engine/core/event.h"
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

/// Lets a level act when the player's train enters its trigger or hits its collider.
class TrainDetector : public PlayerTrigger {
 public:
  void onCollisionEnter(const Collision& collision) override { onTriggerEnter(collision.other); }

  Event<> onArrive;

 private:
  void onPlayerEnter() override { onArrive(); }
};

}  // namespace lumbreck
