// The taps that lead through the main menu. Each step ends with its panel ready for the next tap.
#pragma once

#include <string_view>

#include "playtest/player.h"

namespace lumbreck::menu_route {

/// From the splash, giving that answer if the consent form appears.
void bootToMenu(Player& player, std::string_view consent);

/// Taps away loading screens and advertisements until `control` is within reach.
void clearWayTo(Player& player, std::string_view control);
/// The same, and then taps it.
void tap(Player& player, std::string_view control);

/// From the main panel.
void openGarage(Player& player);
/// From the main panel, selecting the train on show.
void openModes(Player& player);
/// From the modes panel to the list of a mode, by its name in `modes()`.
void openLevelList(Player& player, std::string_view mode);
/// From the first page of a list. Levels count from 1.
void tapLevel(Player& player, int number);
/// The same, and waits until the level has loaded.
void chooseLevel(Player& player, int number);

/// All the way from the main panel. The tile puzzle has no list here, so "tiles" ends on that puzzle's first screen.
void enterLevel(Player& player, std::string_view mode, int number = 1);
/// From the main panel into the character scene.
void enterCharacterScene(Player& player);
/// Saves the progress that opens every mode and level. Call it before the menu is loaded.
void unlockEverything();

}  // namespace lumbreck::menu_route
