// A careful driver: keeps the limits, waits at signals, sets the junctions, slows on the lever alone where it can, and
// stops on the mark.
#pragma once

#include <vector>

#include "game/train/rules/junction_side.h"
#include "playtest/bot.h"

namespace lumbreck {

class Cab;
class LevelRoute;
class SceneObject;

/// The bots of the modes with tasks derive from it.
class DrivingBot : public Bot {
 public:
  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
  std::string score() const override;
  std::optional<float> trainSpeed() const override;

 protected:
  /// No faster than `speed` while the middle of the engine is between two places on the route.
  struct Restriction {
    float from = 0;
    float to = 0;
    float speed = 0;
  };

  /// One look at the line and what follows from it; `play` calls it every frame.
  virtual void drive(Player& player, Cab& cab);
  /// The limits and stops of the level as it stands now. It is asked a few times a second.
  virtual std::vector<Restriction> restrictions() const;

  /// In metres along the route.
  static float placeOf(const SceneObject& object);
  static float enginePlace();
  /// In metres a second.
  static float engineSpeed();

 private:
  struct Junction {
    float triggerPlace = 0;
    JunctionSide side = JunctionSide::Left;
  };

  void survey();
  void setNextJunction(Cab& cab, float here) const;
  float allowedSpeed(float here) const;

  std::vector<Restriction> restrictions_;
  std::vector<Junction> junctions_;
  double nextSurvey_ = 0;
};

}  // namespace lumbreck
