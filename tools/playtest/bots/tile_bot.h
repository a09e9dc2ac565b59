// Plays the sliding-tile puzzle by swiping out a level's stored solution.
#pragma once

#include "game/modes/tiles/tile_layout.h"
#include "game/modes/tiles/tile_progress.h"
#include "playtest/bot.h"

namespace lumbreck {

class TileBot final : public Bot {
 public:
  /// The levels of all the packs, numbered through.
  static constexpr LevelRange kLevels{1, tiles::kPackCount* tiles::kLevelsInPack};

  /// Opens that level in the preferences, then taps its way there from the puzzle's first screen.
  static void enter(Player& player, int level);
  /// Opens that level and its pack in the preferences, as winning the ones before would.
  static void unlock(int level);
  /// Taps from the puzzle's first screen through its lists to that level, and waits until it is shown.
  static void choose(Player& player, int level);
  /// Drags the tile in that cell one cell on.
  static void swipe(Player& player, int cell, tiles::Side direction);

  bool recognisesLevel() const override;
  Outcome outcome() const override;
  void play(Player& player) override;
};

}  // namespace lumbreck
