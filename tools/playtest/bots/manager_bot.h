// Plays the train manager by tapping out a level's stored solution on time.
#pragma once

#include <string_view>

#include "game/modes/manager/game_manager.h"
#include "playtest/bot.h"

namespace lumbreck {

class ManagerBot final : public Bot {
 public:
  static constexpr LevelRange kLevels{1, manager::kLevelCount};
  static constexpr LevelRange kConductorsLevels{1, manager::kConductorLevelCount};

  static void enter(Player& player, int level);
  /// Into the second scene, "Train conductor mode".
  static void enterConductors(Player& player, int level);
  /// Dismisses the briefing and releases the trains.
  static void start(Player& player);
  /// Taps a signal, points or a goods train by its name.
  static void tapOnBoard(Player& player, std::string_view name, int finger = 0);

  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
};

}  // namespace lumbreck
