// A driver's hands on the controls of a driving level.
#pragma once

#include "game/train/rules/junction_side.h"

namespace lumbreck {

class Player;
class SceneObject;

/// Each action does nothing while its control is out of reach, or when it has been done already.
class Cab {
 public:
  explicit Cab(Player& player) : player_(player) {}

  /// Drags the lever into the middle of a band, or down to idle for 0.
  void selectBand(int band);
  /// One finger stays on the brake while the other works the rest.
  void holdBrake(bool held);
  bool holdsBrake() const { return holdsBrake_; }
  /// Whether time stands still, or is about to, until the brake is pressed.
  static bool isAskedToBrake();
  /// Sounds it when the screen calls for it.
  void answerCallForHorn();
  void chooseSide(JunctionSide side);
  /// Presses the multiplier until the lever acts that many times as strongly.
  void selectMultiplier(int multiplier);
  /// Answers the start button, the intro's skip button and the prompt to go on.
  void answerPrompts();

 private:
  bool tapIfReachable(const SceneObject& control);

  Player& player_;
  bool holdsBrake_ = false;
};

}  // namespace lumbreck
