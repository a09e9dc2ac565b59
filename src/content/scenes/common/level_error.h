// The screen that every mode shows in place of a level that could not be loaded.
#pragma once

namespace lumbreck {

/// A card over the whole scene that says the level could not be loaded, with a button back to the menu. It stays
/// hidden until `LevelErrorScreen::Show`, and is laid out for the screen's orientation when it is built.
void addLevelErrorScreen();

}  // namespace lumbreck
