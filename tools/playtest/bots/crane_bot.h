// Works the cranes by holding the button that the screen would point a hesitating player to, and drives between yards.
#pragma once

#include "engine/core/object.h"
#include "playtest/bots/driving_bot.h"

namespace lumbreck {

class CranePad;

class CraneBot : public DrivingBot {
 public:
  bool recognisesLevel() const override;

  /// The buttons of the job that is under way, if one is.
  static Ref<CranePad> livePad();

 private:
  void drive(Player& player, Cab& cab) override;
};

}  // namespace lumbreck
