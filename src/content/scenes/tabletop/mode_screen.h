// The interface that the two management modes share, and the marks that it pins to things on the board.
#pragma once

#include <string>

#include "content/scenes/common/level_panels.h"
#include "content/scenes/tabletop/tabletop.h"
#include "game/theme/widgets.h"

namespace lumbreck::tabletop {

/// The texts that name the level. They are written by whoever builds it.
struct LevelCaptions {
  Ref<ui::Text> number;
  Ref<ui::Text> title;
  Ref<ui::Text> goal;

  void show(int levelNumber, const Setting& setting) const;
};

/// The caller binds the buttons.
struct ModeScreen {
  ui::Node hud;
  /// The room for the level's progress, in the card at the top left.
  ui::Node progress;
  ui::Node pauseButton;
  LevelPanel pause;
  LevelPanel failed;
  LevelPanel complete;
  /// Carries a `BriefingScreen`.
  ui::Node loadingScreen;
  ui::Node startButton;
  LevelCaptions captions;
};

/// Also adds what the scene needs for touches, and its music.
ModeScreen addModeScreen(int clearCoins, std::string failureAdvice);

/// A level's own canvas, under the mode's.
ui::Node addLevelCanvas(SceneObject& level);
/// An element of that size that stays over `target`.
ui::Node addPin(ui::Node parent, std::string name, SceneObject& target, Vec2 size);
/// A hand that points at the middle of `pin`, with a few words by it: above it, or else below.
void addPointer(ui::Node pin, std::string text, bool isTextAbove);

}  // namespace lumbreck::tabletop
