// The careful driver in a race, where there is nothing to slow down for but signals.
#pragma once

#include "playtest/bots/driving_bot.h"

namespace lumbreck {

class RaceBot : public DrivingBot {
 public:
  /// The first train in the garage that is fast enough for that race.
  static int slowestWinner(int level);
  /// Takes that train, unless one has been chosen.
  static void enter(Player& player, int level);

  bool recognisesLevel() const override;
  std::string score() const override;
};

}  // namespace lumbreck
