// What every scene of the tile puzzle has: the upright camera over the land, the controller, its sound and its dialogs.
#pragma once

#include "engine/ui/builder.h"
#include "game/modes/tiles/game_manager.h"

namespace lumbreck::tiles {

struct Stage {
  GameManager& manager;
  /// The part of the canvas that is clear of notches and of the banner.
  ui::Node screen;
  /// Covers the whole screen, over `screen`.
  ui::Node dialogs;
};

/// `pack` chooses the season.
Stage buildStage(int pack);

struct TitleBar {
  ui::Node back;
  /// The room between the back button and the sound button.
  ui::Node middle;
};

TitleBar addTitleBar(const Stage& stage);
inline constexpr float kTitleBarHeight = 150;

}  // namespace lumbreck::tiles
