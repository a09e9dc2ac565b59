/*
 * Switches on the scene's error screen, searching inactive objects too, and does nothing if none
 * exists.
 */
#include "game/levels/level_error_screen.h"

#include "engine/scene/scenes.h"

namespace lumbreck {

void LevelErrorScreen::Show() {
  if (const Ref<LevelErrorScreen> screen = Scenes::find<LevelErrorScreen>(Include::Inactive)) {
    screen->object().setActive(true);
  }
}

}  // namespace lumbreck
