/*
 * Puts the scene together around one manager object and hands its builder to the catalog under the
 * scene's id. The manager is passed by reference from step to step: the stage fills in its
 * characters, the studio photographs their wardrobes, and the canvas comes last, built from the
 * finished manager and the preset portraits.
 */
#include "content/scenes/character/character_scene.h"

#include "content/models/characters/character.h"
#include "content/scenes/catalog.h"
#include "content/scenes/character/character_canvas.h"
#include "content/scenes/character/character_stage.h"
#include "content/scenes/character/photo_studio.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "game/customizer/character/character_customization.h"
#include "game/customizer/controls/panel.h"
#include "game/levels/level_ids.h"

namespace lumbreck {
namespace {

void buildScene() {
  SceneObject& managers = SceneObject::create("CharacterCustomizationManager");
  auto& manager = managers.add<characterCustomizationManager>();
  // Set before the stage is built, because the stage writes the characters' parent through this
  // pointer.
  manager.ccUIManager = managers.add<CC_UI_Manager>();
  manager.ccUIManager->UISounds = {sounds::clip(sounds::kSelect), sounds::clip(sounds::kCoinTick)};
  managers.add<AudioSource>();
  sounds::addSoundObject(managers, "Music", sounds::kMenuMusic, sounds::kMusicVolume).setActive(true);

  buildCharacterStage(manager);
  PhotoStudio studio;
  studio.photographWardrobe(*manager.maleCharacter, Build::Male);
  studio.photographWardrobe(*manager.FemaleCharacter, Build::Female);
  manager.ClothingObjectsMale = manager.maleCharacter->ApparelTables;
  manager.ClothingObjectsFemale = manager.FemaleCharacter->ApparelTables;
  buildCharacterCanvas(manager, studio.photographPresets());
}

}  // namespace

void registerCharacterScene() {
  registerCharacterResources();
  catalog::addScene(kCharacterSceneId, "CharacterSelection", buildScene);
}

}  // namespace lumbreck
