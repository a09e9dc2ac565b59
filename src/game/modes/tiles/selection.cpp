/*
 * Fills the pack list and the level list with buttons, and leads from one to the other and on to
 * play. The choice travels in GameManager: open stores the pack before the level list loads, whose
 * buttons read their standing for that pack, and play stores the level before the play scene
 * loads. Locked entries are drawn but get no click handler.
 */
#include "game/modes/tiles/selection.h"

#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "game/levels/sceneloader.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/tile_progress.h"

namespace lumbreck::tiles {
namespace {

void write(const SceneObject& button, std::string_view path, std::string text) {
  button.findChild(path)->get<ui::Text>()->text = std::move(text);
}

}  // namespace

void SelectLevel::setscreen() { Screen::setOrientation(Orientation::Portrait); }

void SelectLevel::onStart() {
  setscreen();
  SceneObject& panel = *Scenes::findByName("Buttons-Panel");
  for (int level = 1; level <= kLevelsInPack; ++level) addButton(panel, level);
}

void SelectLevel::addButton(SceneObject& panel, int level) {
  const Standing standing = standingOfLevel(GameManager::currentPack, level);
  SceneObject& button = buttonPrefab->copy(panel);
  button.setName(fmt::format("Level {}", level));
  write(button, "Text", std::to_string(level));
  button.findChild("LevelUnlocked")->setActive(standing.unlocked);
  button.findChild("LockImage")->setActive(!standing.unlocked);
  // The template is inactive, so the copy stays out of sight until its name, number and lock are
  // set.
  button.setActive(true);
  if (!standing.unlocked) return;

  const LevelButtonScript& look = *button.get<LevelButtonScript>();
  button.get<ui::Image>()->sprite = look.levelUnlocked;
  // standingOfLevel clamps the stars to between 0 and 3, which keeps the index inside the three
  // images; 2 stars light images 0 and 1.
  for (int star = 0; star < standing.stars; ++star) look.stars[star]->sprite = look.star;
  ui::Node(button).onClick(this, &SelectLevel::play, level);
}

void SelectLevel::play(int level) {
  GameManager::currentLevel = level;
  Sceneloader::LoadScene(kPlayScene);
}

void SelectLevelPack::ChangeOrientationAndRefresh() {
  setscreen();
  if (uiPanelToRefresh) uiPanelToRefresh->get<ui::Layout>()->arrange();
}

void SelectLevelPack::onStart() {
  SceneObject& panel = *Scenes::findByName("ButtonsPanel");
  for (int pack = 1; pack <= kPackCount; ++pack) addButton(panel, pack);
  // Runs after the loop so that the layout is arranged with the buttons already in place.
  ChangeOrientationAndRefresh();
}

void SelectLevelPack::addButton(SceneObject& panel, int pack) {
  const Standing standing = standingOfPack(pack);
  SceneObject& button = buttonPrefab(panel, pack);
  write(button, "PackName", fmt::format("Level Pack {}", pack));
  // 180 is 60 levels of 3 stars, so this text must change with kLevelsInPack or kStarsOnBoard.
  write(button, "Unlocked/StarsCollectedText", fmt::format("{}/180", standing.stars));
  button.findChild("Unlocked")->setActive(standing.unlocked);
  button.findChild("Locked")->setActive(!standing.unlocked);
  button.findChild("PackCompleted")->setActive(standing.completed);
  if (standing.unlocked) ui::Node(button).onClick(this, &SelectLevelPack::open, pack);
}

void SelectLevelPack::open(int pack) {
  GameManager::currentPack = pack;
  Sceneloader::LoadScene(kLevelListScene);
}

}  // namespace lumbreck::tiles
