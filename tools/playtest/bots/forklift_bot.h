// Works the forklift with one finger, as a mouse would, following the guide's advice; in between it drives the train.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "playtest/bots/driving_bot.h"

namespace lumbreck {

class ForkliftGoal;
class ForkliftGuide;
class Vehicle;

class ForkliftBot final : public DrivingBot {
 public:
  bool recognisesLevel() const override;

 protected:
  void drive(Player& player, Cab& cab) override;

 private:
  void work(Player& player, const ForkliftGuide& guide);
  void driveTo(Player& player, const Vehicle& forklift, const ForkliftGoal& goal);
  Vec3 nextWaypoint(const Vehicle& forklift, const ForkliftGoal& goal);
  void backUp(Player& player, float seconds);
  /// Moves the finger to that stick, if it is on the other, and leans it.
  void lean(Player& player, std::string_view stick, Vec2 direction);
  void letGo(Player& player);

  std::optional<std::string_view> heldStick_;
  Ref<SceneObject> goal_;
  std::vector<Vec3> route_;
  /// A new route that leads back the way it came begins with a turn in reverse.
  bool mayTurnBacking_ = false;
  float secondsStuck_ = 0;
};

}  // namespace lumbreck
