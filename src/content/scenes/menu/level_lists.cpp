// The level lists: a poster of the mode beside pages of numbered tiles, with their locks and reward buttons.
#include <fmt/core.h>

#include <algorithm>

#include "content/scenes/menu/menu_modes.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/paint/painter.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/garage/showcase_movers.h"
#include "game/frontend/menu/level_unlock.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::kMargin;
using theme::Style;

// The poster and the page stand side by side: 580 and 1244 leave a gap of 24 in the board's 1848,
// so a change to one width has to be matched in the others.
constexpr Vec2 kBoardSize{1848, 850};
constexpr float kPosterWidth = 580;
constexpr float kPageWidth = 1244;
constexpr float kPagerHeight = 96;
// A full page is three rows of five.
constexpr int kTilesOnPage = 15;
/// A mode with few levels has two rows of them on a lower board.
constexpr int kTilesOnShortBoard = 8;
constexpr Vec2 kShortBoardSize{kBoardSize.x, 720};
constexpr float kTileGap = 20;

/// The lock and the reward button are empty for a level that is open from the start.
struct Tile {
  ui::Node button;
  Ref<SceneObject> lock;
  Ref<ui::Button> reward;
};

// Handed back so that the caller can attach its own handlers. The tiles are in level order across
// the pages, so tiles[0] is level 1.
struct LevelList {
  ui::Node panel;
  ui::Node back;
  std::vector<Tile> tiles;
};

// Painted on first use and then shared under its key. Twelve sleepers run from x 6 to 234, which
// leaves 6 free at both ends, and the rails are painted last so that they lie over them.
ui::SpritePtr railsSprite() {
  return Resources::cached<Sprite>("Menu/Rails", [] {
    ui::Painter painter({240, 30}, 2);
    for (float x = 6; x < 240; x += 20) painter.fill(ui::Shape::box({x, 0}, {x + 8, 30}, 2), kWhite.withAlpha(0.45f));
    for (const float y : {6.f, 20.f}) painter.fill(ui::Shape::box({0, y}, {240, y + 4}), kWhite);
    return painter.sprite();
  });
}

/// The conductor's yard is played in the train manager's second scene, and its list opens from the conductor's.
constexpr ModeInfo kYard{"yard", "Conductor's Yard",
                         "Drag a train's handle to send it another way, and work the signals from their levers.",
                         manager::kConductorLevelCount};

void addPoster(ui::Node board, const ModeInfo& info, ui::SpritePtr art) {
  constexpr float kTextsHeight = 366;
  // The board must have its size by now. The texts keep 366 and the picture gets the rest: 484 on
  // the full board and 354 on the short one.
  const float pictureHeight = board.box().size.y - kTextsHeight;
  const ui::Node card = theme::card(board, "Poster").edge(ui::kLeft, kPosterWidth);
  const ui::Node picture = card.image("Picture", std::move(art)).edge(ui::kTop, pictureHeight, 16, 16).rounded(18);
  picture.get<ui::Image>().aspect = ui::Aspect::Cover;
  // The picture starts 16 down and the texts 44 below its height, so 28 remain between them.
  const ui::Node texts = card.child("Texts").stretch({0, 0}, {1, 1}, Vec2(kMargin), {-kMargin, -pictureHeight - 44});
  theme::heading(texts, "Name", info.title, theme::kTitleSize).singleLine().align(ui::kLeft).edge(ui::kTop, 76);
  texts.panel("Rule", theme::kAccent, 3).at(ui::kTopLeft, {2, -86}, {96, 6});
  theme::label(texts, "Note", info.note, 34, theme::kMutedText).align(ui::kTopLeft).edge(ui::kTop, 112, 110);
  texts.icon("Flag", theme::icon(Icon::Flag), theme::kGold).at(ui::kBottomLeft, {}, {48, 48});
  theme::heading(texts, "Count", fmt::format("{} levels", info.levelCount), 36, theme::kGold)
      .align(ui::kLeft)
      .at(ui::kBottomLeft, {64, 0}, {400, 48});
}

// The size follows the tile, whose height differs from list to list: a tile 270 high gets a number
// of about 113. The button and its lock both use this, so the number keeps its place when the lock
// goes.
ui::Node addNumber(ui::Node face, int number, float tileHeight, Color color) {
  return theme::heading(face, "Number", std::to_string(number), 0.42f * tileHeight, color)
      .singleLine()
      .stretch({0.05f, 0.34f}, {0.95f, 0.95f});
}

// The lock shares the cell with the level's button and is touchable, so while it is shown it takes
// the taps and the level cannot be started.
ui::Node addLock(ui::Node cell, int number, float tileHeight) {
  const ui::Node lock = cell.image(fmt::format("Lock{}", number), theme::cardSprite()).touchable();
  lock.image("Face", theme::buttonSprite(Style::Plain));
  addNumber(lock, number, tileHeight, theme::kMutedText);
  lock.icon("Padlock", theme::icon(Icon::Lock), theme::kBrightRim).stretch({0, 0.12f}, {1, 0.32f});
  return lock;
}

// The lock goes in after the button, and the reward button after the lock, so that each lies over
// the one before. Callers test the lock or reward handle to tell a free level from a locked one.
Tile addTile(ui::Node page, int number, bool isFree) {
  // The page must be a grid, because the tile's height is read from its cell.
  const float height = page.get<ui::Grid>().cell.y;
  const ui::Node cell = page.child("Cell");
  const ui::Node button = cell.image(fmt::format("Level{}", number), theme::buttonSprite(Style::Primary));
  addNumber(button, number, height, theme::kText);
  button.icon("Rails", railsSprite(), kWhite.withAlpha(0.8f)).stretch({0.14f, 0.1f}, {0.86f, 0.34f});
  Tile tile{theme::pressable(button)};
  if (isFree) return tile;
  tile.lock = addLock(cell, number, height);
  const ui::Node reward = theme::button(cell, fmt::format("Unlock{}", number), "Unlock", Style::Reward, Icon::Video);
  // Spans 0.07 to 0.36 of the height, so once shown it covers the padlock, which lies between 0.12
  // and 0.32.
  tile.reward = reward.edge(ui::kBottom, 0.29f * height, 0.07f * height, 14).hidden();
  return tile;
}

// Fills exactly three mark fields, so it suits a list of three pages, and addPager returns before
// this call for other counts.
void addPageMarks(ui::Node pager, ui::Node bar) {
  const ui::Node row = pager.row("Pages", 10).at(ui::kBottom, {0, 2}, {200, 46});
  auto& marks = row.object().add<Scroll_bar_Script>();
  marks.ScrollBarObj = bar;
  for (Ref<SceneObject>* mark : {&marks.train1image, &marks.train2image, &marks.train3image}) {
    *mark = row.icon("Page", theme::icon(Icon::Train), theme::kText).size({46, 46});
  }
}

/// Runs back from the last page as the loading screen lifts.
void addScrollHint(ui::Node window, ui::Node bar) {
  auto& hint = window.object().add<ScrollbarAnimator>();
  hint.myScrollbar = bar;
  // The hand is placed on the window's parent, so it does not scroll away with the pages.
  hint.handimage = theme::pointingHand(*window.object().parent(), "Hand", {260, 0});
  hint.startvalue = 1;
  hint.endvalue = 0;
  hint.waitinstart = 2.4f;
  hint.duration = 1.5f;
}

// Needs at least two pages. The bar and its step are stored at the same index, which the arrows
// pass to the menu, so levelslider and Slidevalue must grow together. Lists with a single page
// take no index.
void addPager(ui::Node board, ui::Node window, Menu& menu, int pages) {
  const int slider = static_cast<int>(menu.levelslider.size());
  const ui::Node pager = board.child("Pager").at(ui::kBottomRight, {}, {kPageWidth, kPagerHeight - 8});
  // With three pages the bar moves up by 26 to make room for the page marks. Its width of 904
  // leaves 30 between it and the arrow on either side, which is 140 wide.
  const ui::Node bar =
      theme::scrollbar(pager, "Scrollbar", ui::Axis::Horizontal).at({0, pages == 3 ? 26 : 0}, {kPageWidth - 340, 40});
  window.get<ui::ScrollView>().scrollbar = bar;
  menu.levelslider.push_back(bar);
  // The share of the bar that one page takes: two pages give 1, three give 0.5. A single page
  // would divide by zero.
  menu.Slidevalue.push_back(1 / static_cast<float>(pages - 1));
  theme::iconButton(pager, "PreviousPageBtn", Icon::ChevronLeft)
      .edge(ui::kLeft, 140)
      .onClick(menu, &Menu::levelslideLeft, slider);
  theme::iconButton(pager, "NextPageBtn", Icon::ChevronRight)
      .edge(ui::kRight, 140)
      .onClick(menu, &Menu::levelslideRight, slider);
  if (pages != 3) return;
  addPageMarks(pager, bar);
  addScrollHint(window, bar);
}

// The number of pages is rounded up, so 20 levels need (20 + 14) / 15 = 2 pages. The count must be
// at least 1, or there would be no columns to divide the page by.
std::vector<Tile> addTiles(ui::Node board, Menu& menu, int count, int freeLevels) {
  const int pages = (count + kTilesOnPage - 1) / kTilesOnPage;
  const int rows = count > kTilesOnShortBoard ? 3 : 2;
  // Counts at most one full page, so a long list has the same columns on each page. Eight levels
  // give 2 rows of 4, ten give 3 rows of 4, and fifteen or more give 3 rows of 5.
  const int columns = (std::min(count, kTilesOnPage) + rows - 1) / rows;
  const Vec2 pageSize{kPageWidth, board.box().size.y - (pages > 1 ? kPagerHeight + 12 : 0)};
  // A row of n cells has n - 1 gaps, so one gap is added before the division and taken off after
  // it. Fifteen levels get cells (1244 + 20) / 5 - 20 = 232.8 wide and (850 + 20) / 3 - 20 = 270
  // high. With a pager the height falls to 234.
  const Vec2 cell = (pageSize + kTileGap) / Vec2(columns, rows) - kTileGap;
  const ui::Node window = board.child("Levels").at(ui::kTopRight, {}, pageSize);
  // A single page goes straight into the window and needs no scrolling.
  const ui::Node strip = pages > 1 ? window.scrollList(ui::Axis::Horizontal, kTileGap) : window;
  std::vector<Tile> tiles;
  for (int first = 0; first < count; first += kTilesOnPage) {
    const ui::Node page = strip.grid("Page", cell, Vec2(kTileGap), columns).size(pageSize);
    // Keeps the tiles of a last page that is not full in its top left corner.
    page.get<ui::Grid>().align = ui::kTopLeft;
    for (int index = first; index < std::min(count, first + kTilesOnPage); ++index) {
      // The index runs on across the pages, so the free levels are the first of the whole list and
      // not of each page.
      tiles.push_back(addTile(page, index + 1, index < freeLevels));
    }
  }
  if (pages > 1) addPager(board, window, menu, pages);
  return tiles;
}

// Leaves the back button and the tiles without handlers, since the modes load their levels and go
// back in different ways.
LevelList addList(const Parts& parts, const ModeInfo& info, ui::SpritePtr art, int freeLevels) {
  const ui::Node panel = parts.screen.child(fmt::format("{}Levels", info.name)).hidden();
  addBackdrop(panel);
  const ui::Node back = addHeader(panel, "Choose a level");
  // The same limit chooses two rows in addTiles, and the two tests must agree for the tiles to
  // fill the lower board. Two rows there give cells 350 high.
  const bool isShort = info.levelCount <= kTilesOnShortBoard;
  const ui::Node board = panel.child("Board").at({0, -72}, isShort ? kShortBoardSize : kBoardSize);
  addPoster(board, info, std::move(art));
  return {panel, back, addTiles(board, parts.menu, info.levelCount, freeLevels)};
}

// Adds the menu's back handler. The yard's list uses the other overload, because its back button
// returns to the conductor's list.
LevelList addList(const Parts& parts, GameMode mode, int freeLevels) {
  LevelList list = addList(parts, infoOf(mode), modePicture(mode), freeLevels);
  list.back.onClick(parts.menu, &Menu::LevelSelectionBackBtn_Click);
  return list;
}

// One dialog serves the driving lists and holds no level itself. A reward button therefore reports
// its level to the menu before it opens the dialog.
SceneObject& addUnlockDialog(const Parts& parts) {
  const theme::Dialog dialog = theme::dialog(parts.dialogs, "UnlockPanel", "Unlock this level?", {820, 420});
  SceneObject& root = dialog.root.object();
  theme::label(dialog.body, "Note", "Watch a short video to open it now.").edge(ui::kTop, 110);
  const ui::Node row = dialog.body.row("Buttons", 24).edge(ui::kBottom, theme::kButtonSize.y);
  theme::button(row, "NotNowBtn", "Not now").onClick(root, &SceneObject::setActive, false);
  // Watch closes the dialog and then calls suretyBtnNo, so despite its name that handler belongs
  // to the answer that goes ahead. The other button just closes the dialog.
  theme::button(row, "WatchBtn", "Watch", Style::Reward, Icon::Video)
      .onClick(root, &SceneObject::setActive, false)
      .onClick(parts.menu, &Menu::suretyBtnNo);
  return root;
}

// The ids count on through free and locked tiles alike. If ids.first were 11, the second tile
// would load level 12 and its reward button would pass 11.
LevelList addDrivingList(const Parts& parts, GameMode mode, LevelRange ids, SceneObject& unlockDialog) {
  LevelList list = addList(parts, mode, 1);
  LevelUnlock::Block block{.firstId = ids.first};
  int id = ids.first;
  for (const Tile& tile : list.tiles) {
    tile.button.onClick(parts.menu, &Menu::Level_Click, id);
    if (tile.lock) {
      tile.reward->onClick.subscribe(parts.menu, &Menu::RewardUnlockCareer_click, id - 1);
      tile.reward->onClick.subscribe(unlockDialog, &SceneObject::setActive, true);
      // The free first tile adds nothing, so entry 0 belongs to the second level. Locks and reward
      // buttons are added in pairs and share an index.
      block.locks.push_back(tile.lock);
      block.rewardButtons.emplace_back(tile.reward->object());
    }
    ++id;
  }
  parts.locks.blocks.push_back(std::move(block));
  return list;
}

// Takes the list made from kCareerLevels and counts ids from the same start, so each tile reads
// its own stars. The list must have at least two tiles for the two pulsing buttons.
void dressCareer(const LevelList& career, LevelUnlock& locks) {
  int id = kCareerLevels.first;
  for (const Tile& tile : career.tiles) {
    // The rails make way for the plate with the stars, which sits at the foot of the tile.
    ui::Node(*tile.button.object().findChild("Rails")).hidden();
    const ui::Node plate = tile.button.panel("Plate", theme::kWell, 30).at(ui::kBottom, {0, 28}, {176, 60});
    // The stars are read once, while the tile is dressed, and the id moves on in the same
    // expression.
    theme::starRow(plate, "Stars", Prefs::getInt(fmt::format("CareerStars_{}", id++))).inset({14, 7});
  }
  locks.Lvl1Btn = career.tiles[0].button.object().add<Animator>(pulsing(1.05f));
  locks.Lvl2Btn = career.tiles[1].button.object().add<Animator>(pulsing(1.05f));
}

/// A mode whose open levels are counted.
struct CountedMode {
  GameMode mode;
  int freeLevels;
  void (Menu::*load)(int);
  /// What `load` calls the first level, and where its reward button is listed.
  int firstLevel;
  int firstReward;
  // Gets the tile's place counted from 1, whatever firstLevel is.
  void (Menu::*offer)(int);
  // Gets an entry for each tile, an empty one for a free level, so its index follows the tile's.
  Menu::Objects Menu::*locks;
  Menu::Objects Menu::*rewards;
};

// Index 2 is the first locked level: LoadLevel gets 2, the offer gets 3, and the reward button
// goes to entry 3.
constexpr CountedMode kManager{GameMode::Manager,
                               2,
                               &Menu::LoadLevel,
                               0,
                               1,
                               &Menu::RewardUnlockTrainmngrlevels_click,
                               &Menu::LockBtnTrainMAnger,
                               &Menu::RewardBtnTrainMAnger};
constexpr CountedMode kConductor{GameMode::Conductor,
                                 2,
                                 &Menu::LoadconductrLevel,
                                 0,
                                 1,
                                 &Menu::RewardUnlockConductorlevels_click,
                                 &Menu::lockBtnCTMangr,
                                 &Menu::RewardBtnCTMangr};
// With one free level and no spare entry in front, index 1 is the first locked level: it loads as
// 2, is offered as 2, and has its button in entry 1.
constexpr CountedMode kTraffic{GameMode::Traffic,
                               1,
                               &Menu::LoadtrafficmanagerLevel,
                               1,
                               0,
                               &Menu::RewardUnlockTrafficlevels_click,
                               &Menu::Lockstrafficlevel,
                               &Menu::RewardBtntrafficlevel};
// Differs from the manager's numbers in the load call, which counts from 1: index 2 loads as 3, is
// offered as 3, and has its button in entry 3.
constexpr CountedMode kTrack{GameMode::Track,
                             2,
                             &Menu::LoadTrainInLevel,
                             1,
                             1,
                             &Menu::RewardUnlockTrainInlevels_click,
                             &Menu::LockLevelTn,
                             &Menu::RewardBtn_TrainInlevels};

// The rewards are sized first and then set by index, which leaves empty entries for the spare
// front and the free levels: with firstReward 1 and two free levels, entries 0 to 2 stay empty.
// The locks are appended, so that list must start empty for its index to match the tile's.
LevelList addCountedList(const Parts& parts, const CountedMode& counted) {
  Menu& menu = parts.menu;
  LevelList list = addList(parts, counted.mode, counted.freeLevels);
  (menu.*counted.rewards).resize(counted.firstReward + list.tiles.size());
  for (int index = 0; index < std::ssize(list.tiles); ++index) {
    const Tile& tile = list.tiles[index];
    tile.button.onClick(menu, counted.load, counted.firstLevel + index);
    (menu.*counted.locks).push_back(tile.lock);
    if (!tile.reward) continue;
    tile.reward->onClick.subscribe(menu, counted.offer, index + 1);
    (menu.*counted.rewards)[counted.firstReward + index] = tile.reward->object();
  }
  return list;
}

/// The menu does not know this list, so the buttons that lead to and from it switch it themselves.
void addManagerList(const Parts& parts) {
  const LevelList list = addCountedList(parts, kManager);
  // Looked up by the mode's name, so ModePanel must already hold that card.
  const ui::Node card = *parts.menu.ModePanel->findDescendant(infoOf(GameMode::Manager).name);
  card.onClick(list.panel.object(), &SceneObject::setActive, true);
  // A second handler on this button, as addList has already subscribed the menu's own.
  list.back.onClick(list.panel.object(), &SceneObject::setActive, false);
}

/// In place of the conductor's list, from a button on it, and back to it.
void addYardList(const Parts& parts, const LevelList& conductor) {
  Menu& menu = parts.menu;
  const LevelList yard = addList(parts, kYard, modePicture(GameMode::Manager), kConductor.freeLevels);
  for (int index = 0; index < std::ssize(yard.tiles); ++index) {
    // The yard's levels count from 0. The locks go in for free tiles too, as empty entries, so
    // their index matches the tile's. The reward buttons get no handler here and stay hidden.
    yard.tiles[index].button.onClick(menu, &Menu::loadConductorYardLevel, index);
    menu.yardLocks.push_back(yard.tiles[index].lock);
  }
  theme::button(conductor.panel, "YardBtn", kYard.title, Style::Plain, Icon::Grid)
      .at(ui::kTopRight, {-kMargin, -48}, {460, theme::kIconButtonSize.y})
      .onClick(yard.panel.object(), &SceneObject::setActive, true)
      .onClick(conductor.panel.object(), &SceneObject::setActive, false);
  // The two steps mirror the yard button's: one list is shown as the other is hidden.
  yard.back.onClick(yard.panel.object(), &SceneObject::setActive, false)
      .onClick(conductor.panel.object(), &SceneObject::setActive, true);
}

}  // namespace

// The dialog comes first because the driving lists subscribe to it, and the conductor's list comes
// before the yard's, which puts a button on it. The order of the calls also decides the slider
// index of each list with a pager, and ModePanel must already hold its cards.
void addLevelLists(const Parts& parts) {
  Menu& menu = parts.menu;
  SceneObject& dialog = addUnlockDialog(parts);
  // Four fields lead to one dialog, so switching it through one of them acts for the others too.
  menu.suretypanelTm = menu.suretypanelCm = menu.suretypaneltrfc = menu.suretypanelTrnIn = dialog;

  // Each of these two lists goes to the handler that shows its caption.
  const LevelList career = addDrivingList(parts, GameMode::Career, kCareerLevels, dialog);
  dressCareer(career, parts.locks);
  // The fields and the modes cross here: the career list goes to ChallangeModeLevelsPanel and the
  // challenge list to CarreerModeLevelsPanel. Matching them by name would open the wrong list.
  menu.ChallangeModeLevelsPanel = career.panel;
  menu.CarreerModeLevelsPanel = addDrivingList(parts, GameMode::Challenge, kChallengeLevels, dialog).panel;

  menu.CargoModeLevelsPanel = addDrivingList(parts, GameMode::Cargo, kCargoLevels, dialog).panel;
  menu.RacingModeLevelsPanel = addDrivingList(parts, GameMode::Racing, kRacingLevels, dialog).panel;
  menu.LoadingCargoLevelsPanel = addDrivingList(parts, GameMode::Forklift, kForkliftLevels, dialog).panel;
  menu.CraneloadingLevelsPanel = addDrivingList(parts, GameMode::Crane, kCraneLevels, dialog).panel;
  const LevelList conductor = addCountedList(parts, kConductor);
  menu.conductorLevelsPanel = conductor.panel;
  addYardList(parts, conductor);
  menu.TrafficManagerLevelsPanel = addCountedList(parts, kTraffic).panel;
  menu.TrainInControlLevelsPanel = addCountedList(parts, kTrack).panel;
  addManagerList(parts);
}

}  // namespace lumbreck::menu_scene
