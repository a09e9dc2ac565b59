/*
 * Builds the puzzle's home, pack list, level list and play scenes, and registers each under an id
 * and a name. A builder starts with buildStage and addTitleBar, fills the stage's screen, and
 * binds its buttons to the stage's GameManager, which handles the moves between scenes. The level
 * list and the play scene read GameManager::currentPack while they are built, so the pack must be
 * set before either is loaded. The other two use the look of pack 1.
 */
#include "content/scenes/tiles/tile_scenes.h"

#include "content/scenes/catalog.h"
#include "content/scenes/common/level_error.h"
#include "content/scenes/tiles/result_stars.h"
#include "content/scenes/tiles/tile_art.h"
#include "content/scenes/tiles/tile_levels.h"
#include "content/scenes/tiles/tile_stage.h"
#include "game/levels/level_ids.h"
#include "game/modes/tiles/dialogs.h"
#include "game/modes/tiles/hint.h"
#include "game/modes/tiles/selection.h"
#include "game/theme/motion.h"
#include "game/theme/widgets.h"

namespace lumbreck::tiles {
namespace {

using theme::Icon;
using theme::Style;

// The scenes beyond "Home" are asked for by name. They have ids, past all the others, because a restart asks by id.
constexpr int kPackListId = 135;
constexpr int kLevelListId = 136;
constexpr int kPlayId = 137;

constexpr float kButtonHeight = 130;

// The top is drawn in by the title bar's 150 and a gap of 30, so the content starts 180 below the
// top of the screen node.
ui::Node belowTitle(const Stage& stage, std::string name) {
  return stage.screen.child(std::move(name)).stretch(ui::kBottomLeft, ui::kTopRight, {}, {0, -kTitleBarHeight - 30});
}

void buildHome() {
  const Stage stage = buildStage(1);
  const TitleBar bar = addTitleBar(stage);
  bar.back.onClick(stage.manager, &GameManager::LoadHomeScene);
  theme::heading(bar.middle, "Name", "Tile Puzzle", 76);

  SceneObject& roundabout = SceneObject::create("Roundabout");
  roundabout.setLocalScale(1.2f);
  roundabout.add<SpriteRenderer>(roundaboutSprite(), kTileOrder);
  SceneObject& orbit = roundabout.addChild("Orbit");
  orbit.add<CRotate>(-38);
  // Set off from the orbit's centre by the ring's radius, the engine is carried round as the orbit
  // turns. It faces down the screen, which at the rightmost point runs along the ring, so it needs
  // no turn of its own.
  addToyTrain(orbit).setLocalPosition(kRight * kRoundaboutRadius);

  const ui::Node foot = theme::card(stage.screen, "Foot").at(ui::kBottom, {0, 30}, {860, 310});
  theme::label(foot, "Rule", "Slide the tiles to lay a track to the goal.", 40).edge(ui::kTop, 110, 20, theme::kMargin);
  theme::button(foot, "PlayBtn", "Play", Style::Primary, Icon::Play)
      .at(ui::kBottom, {0, theme::kMargin}, {520, kButtonHeight})
      .with<theme::Pulse>(0.03f)
      .onClick(stage.manager, &GameManager::LoadSelectPackScene);
}

// Makes one card with both of its states, "Unlocked" and "Locked", as children. Their texts share
// the same place, so just one state should be active at a time. Neither is hidden here; that
// choice is left to the code that uses the card.
SceneObject& buildPackButton(SceneObject& panel, int pack) {
  constexpr float kTextLeft = 270;
  const ui::Node card = theme::pressable(theme::card(panel, "Pack").size({960, 250}));
  card.icon("Emblem", packEmblem(pack)).at(ui::kLeft, {28, 0}, Vec2(200));
  theme::heading(card, "PackName", "", theme::kTitleSize).at(ui::kLeft, {kTextLeft, 42}, {520, 80}).align(ui::kLeft);

  const ui::Node unlocked = card.child("Unlocked");
  unlocked.icon("Star", theme::icon(Icon::GoldStar)).at(ui::kLeft, {kTextLeft, -46}, Vec2(64));
  theme::label(unlocked, "StarsCollectedText", "", theme::kHeadingSize, theme::kGold)
      .at(ui::kLeft, {kTextLeft + 80, -46}, {260, 64})
      .align(ui::kLeft);
  unlocked.icon("Open", theme::icon(Icon::ChevronRight), theme::kAccent).at(ui::kRight, {-40, 0}, Vec2(90));

  const ui::Node locked = card.child("Locked");
  // The shade has the place and size of the emblem and is made after it, so it dims the emblem
  // while the pack is locked.
  locked.panel("Shade", theme::kScrim, 22)
      .at(ui::kLeft, {28, 0}, Vec2(200))
      .icon("Lock", theme::icon(Icon::Lock))
      .size(Vec2(96));
  theme::label(locked, "Note", "Finish the pack before this one", theme::kBodySize, theme::kMutedText)
      .at(ui::kLeft, {kTextLeft, -46}, {640, 64})
      .align(ui::kLeft);
  // This belongs to the card and not to either state, so it is switched on its own. The chevron
  // takes up 40 to 130 from the right edge, and the trophy starts at 150 to stay clear of it.
  card.icon("PackCompleted", theme::icon(Icon::Trophy), theme::kGold).at(ui::kRight, {-150, -40}, Vec2(80));
  return card.object();
}

void buildPackList() {
  const Stage stage = buildStage(1);
  const TitleBar bar = addTitleBar(stage);
  bar.back.onClick(stage.manager, &GameManager::LoadHomeScene);
  theme::heading(bar.middle, "Name", "Choose a pack", theme::kTitleSize);
  auto& list = SceneObject::create("SelectLevelPack").add<SelectLevelPack>();
  list.buttonPrefab = buildPackButton;
  list.uiPanelToRefresh = belowTitle(stage, "Packs").column("ButtonsPanel", 36);
}

// Makes a hidden pattern for SelectLevel rather than a button to press. It starts out with the
// locked look; the script holds the sprites for the unlocked look and for a gold star.
ui::Node buildLevelButton(ui::Node parent) {
  const ui::Node button = theme::pressable(parent.image("LevelButton", theme::buttonSprite(Style::Locked))).hidden();
  theme::heading(button, "Text", "", theme::kTitleSize).stretch({0, 0.4f}, ui::kTopRight);
  button.icon("LockImage", theme::icon(Icon::Lock), theme::kMutedText).at(ui::kBottom, {0, 26}, Vec2(52));
  auto& look = button.object().add<LevelButtonScript>();
  look.star = theme::icon(Icon::GoldStar);
  look.levelUnlocked = theme::buttonSprite(Style::Primary);
  const ui::Node stars = button.row("LevelUnlocked", 2).edge(ui::kBottom, 48, 26);
  // The script's own array decides how many stars are made, and each slot keeps a reference to its
  // star.
  for (Ref<ui::Image>& star : look.stars) star = stars.icon("Star", emptyStarSprite()).size(Vec2(46));
  return button;
}

void buildLevelList() {
  const Stage stage = buildStage(GameManager::currentPack);
  const TitleBar bar = addTitleBar(stage);
  bar.back.onClick(stage.manager, &GameManager::LoadSelectPackScene);
  theme::heading(bar.middle, "Name", "Choose a level", theme::kTitleSize);
  const ui::Node card = theme::card(belowTitle(stage, "Levels"), "Card");
  card.child("View")
      .inset({8, 14})
      .scrollGrid(ui::Axis::Vertical, {172, 180}, Vec2(20), 5, Vec2(20))
      .object()
      .setName("Buttons-Panel");
  // The pattern is a child of the card and not of "Buttons-Panel", so it takes up no cell in the
  // grid.
  SceneObject::create("SelectLevel").add<SelectLevel>().buttonPrefab = buildLevelButton(card);
}

void addResultDialog(const Stage& stage) {
  const theme::Dialog dialog = theme::dialog(stage.dialogs, "LevelCompletedDialog", "Level complete!", {880, 760});
  LevelCompletedDialog& result =
      addResultStars(dialog.root, dialog.body.child("Stars").at(ui::kTop, {0, -30}, {560, 220}));
  // What the level earned stands out; under it the balance counts up to include it.
  const ui::Node coins = theme::earnings(dialog.body, "Coins", GameManager::kCoinsForLevel);
  // The lookup is dereferenced at once, so theme::earnings must go on making a descendant named
  // "Balance". The box starts at 130 + 46 = 176 from the bottom, which leaves 46 above the row of
  // buttons.
  result.score =
      ui::Node(*coins.at(ui::kBottom, {0, kButtonHeight + 46}, {560, 130}).object().findDescendant("Balance"));
  stage.manager.levelCompletedDialog = result;

  const ui::Node buttons = dialog.body.row("Buttons", 22).edge(ui::kBottom, kButtonHeight);
  // Makes the three square buttons. With "Next" the row needs 3 * 130 + 340 and three gaps of 22,
  // which is 796 of the dialog's 880, so there is little room for another.
  const auto add = [&](const char* name, Icon icon, void (GameManager::*action)()) {
    theme::iconButton(buttons, name, icon).size(Vec2(kButtonHeight)).onClick(stage.manager, action);
  };
  add("MenuBtn", Icon::Home, &GameManager::LoadHomeScene);
  add("LevelsBtn", Icon::Grid, &GameManager::LoadSelectLevelScene);
  add("ReplayBtn", Icon::Restart, &GameManager::RestartLevelW);
  theme::button(buttons, "NextBtn", "Next", Style::Primary, Icon::Next)
      .size({340, kButtonHeight})
      .onClick(stage.manager, &GameManager::PlayNextLevelW);
}

void buildPlay() {
  const Stage stage = buildStage(GameManager::currentPack);
  stage.manager.ballPrefab = buildBall;
  const TitleBar bar = addTitleBar(stage);
  bar.back.onClick(stage.manager, &GameManager::LoadSelectLevelScene);
  theme::heading(bar.middle, "LevelText", "", theme::kTitleSize).edge(ui::kTop, 80, 10);
  theme::label(bar.middle, "LevelPackText", "", theme::kBodySize, theme::kMutedText).edge(ui::kBottom, 48, 14);

  const ui::Node buttons = stage.screen.row("Buttons", 36).edge(ui::kBottom, kButtonHeight, 90);
  theme::button(buttons, "RestartBtn", "Restart", Style::Plain, Icon::Restart)
      .size({380, kButtonHeight})
      .onClick(stage.manager, &GameManager::RestartLevelW);
  const ui::Node hint =
      theme::button(buttons, "Hint-Button", "Hint", Style::Reward, Icon::Hint).size({380, kButtonHeight});
  // theme::button names its label "Caption"; here it is renamed after the button is built, so
  // later lookups have to use "Text".
  hint.object().findChild("Caption")->setName("Text");
  const ui::Node pointer = theme::pointingHand(hint, "HintPointer").hidden();
  pointer.box().setPosition({110, -40});
  // One click both puts the pointer away and asks for the hint. Hint::instance is read at the
  // click and not captured, because this function makes no hint itself, and the check lets a click
  // pass while there is none.
  hint.onClick(pointer.object(), &SceneObject::setActive, false).onClick(stage.manager, [] {
    if (Hint::instance) Hint::instance->ShowHint();
  });

  addResultDialog(stage);
  // The loader gets the same pointer that a click on the hint button hides.
  SceneObject::create("LevelLoader").add<LevelLoader>().HintPObj = pointer;
  addLevelErrorScreen();
}

}  // namespace

// The home scene's id comes from the shared level ids, while the other three are private to this
// file. The level templates are registered here too, so one call sets up the whole puzzle.
void registerScenes() {
  catalog::addScene(kTilePuzzleId, kHomeScene, buildHome);
  catalog::addScene(kPackListId, kPackListScene, buildPackList);
  catalog::addScene(kLevelListId, kLevelListScene, buildLevelList);
  catalog::addScene(kPlayId, kPlayScene, buildPlay);
  registerLevels();
}

}  // namespace lumbreck::tiles
