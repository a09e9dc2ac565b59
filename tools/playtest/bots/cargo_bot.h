// Fetches the wagons as the shunting guide tells it to, and then drives like any other train.
#pragma once

#include "playtest/bots/driving_bot.h"

namespace lumbreck {

class CargoBot final : public DrivingBot {
 public:
  bool recognisesLevel() const override;

 protected:
  void drive(Player& player, Cab& cab) override;
};

}  // namespace lumbreck
