// Play the track puzzle and its conductor variant from their levels' stored solutions, at a person's pace.
#pragma once

#include "engine/core/maths.h"
#include "playtest/bot.h"

namespace lumbreck {

namespace track_puzzle {
class ConnectTracksconductor;
}

class TrackBot final : public Bot {
 public:
  /// Presses on one place of the world, takes a second to reach another, and lets go. The view may move meanwhile.
  static void drag(Player& player, Vec3 from, Vec3 to);

  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
};

class ConductorBot final : public Bot {
 public:
  /// Trains count from 0, in the order of the level's file.
  static track_puzzle::ConnectTracksconductor& builderOf(int train);
  static void tapTrain(Player& player, int train);
  static void dragTrain(Player& player, int train, float toZ);

  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
};

}  // namespace lumbreck
