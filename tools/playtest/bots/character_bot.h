// Plays the character scene: keeps the character on show, saves it and steers it to the train.
#pragma once

#include "playtest/bot.h"

namespace lumbreck {

class CharacterBot final : public Bot {
 public:
  bool recognisesLevel() const override;
  /// Won on reaching the train; the scene cannot be lost.
  Outcome outcome() const override;
  void play(Player& player) override;
};

}  // namespace lumbreck
