/*
 * Calls each content part's register function once, in a fixed sequence: the texts first, then the
 * sounds, then the house cards, scenes, driving levels and art. Nothing is passed between the
 * calls here, so a new part of the content needs its own header above and its own call in the
 * list.
 */
#include "content/install.h"

#include "content/art/career_art.h"
#include "content/art/house_cards.h"
#include "content/art/hud_signal_art.h"
#include "content/scenes/character/character_scene.h"
#include "content/scenes/driving/driving_levels.h"
#include "content/scenes/manager/manager_scene.h"
#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/outdoors/outdoors.h"
#include "content/scenes/splash/splash_scene.h"
#include "content/scenes/tiles/tile_scenes.h"
#include "content/scenes/track_puzzle/puzzle_scenes.h"
#include "content/scenes/traffic/traffic_scene.h"
#include "content/sounds/sounds.h"
#include "game/theme/texts.h"

namespace lumbreck {

void installContent() {
  theme::installTexts();
  sounds::registerAll();

  registerHouseCards();
  registerSplash();
  registerCharacterScene();
  registerMenus();
  registerDrivingLevels();
  registerHudSignalArt();
  registerCareerArt();
  registerOutdoors();
  manager::registerScene();
  traffic::registerScenes();
  tiles::registerScenes();
  track_puzzle::registerScenes();
}

}  // namespace lumbreck
