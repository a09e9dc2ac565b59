// Plays the traffic manager: closes each gate for the trains that it sees coming, and opens it once they have passed.
#pragma once

#include "playtest/bot.h"

namespace lumbreck {

class TrafficBot final : public Bot {
 public:
  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
};

}  // namespace lumbreck
