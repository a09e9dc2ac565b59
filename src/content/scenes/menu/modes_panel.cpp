// The panel of picture cards from which a mode is chosen.
#include <fmt/core.h>

#include "content/scenes/menu/menu_modes.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/animation/animator.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/menu/level_unlock.h"

namespace lumbreck::menu_scene {
namespace {

using theme::Icon;
using theme::kMargin;
using Lock = LevelUnlock::Mode;

// The twelve places are exactly filled by eleven cards, as the career takes two. A mode with the
// value 11 would get place 12 and row 2 - 3 = -1, below the grid, so a further mode needs another
// row.
constexpr int kColumns = 4;
constexpr int kRows = 3;
// Each cell is drawn in by this much on all four sides, which leaves 22 between neighbours.
constexpr float kHalfGap = 11;
constexpr float kRadius = 22;
constexpr const char* kCareerFirst = "Clear Career level 3 to unlock";

// The mode's value decides the place in the grid, so reordering kCards does not move a card.
struct Card {
  GameMode mode;
  void (Menu::*open)();
  // Empty for a card that LevelUnlock gets no lock for. The tile puzzle is one of these, yet it
  // has a lock of its own from addTilePuzzleLock.
  std::optional<Lock> lock;
};

// The career and the challenge go by the caption that a handler shows, not by its name.
constexpr Card kCards[] = {{GameMode::Career, &Menu::SelectChallangeBtn_Click, {}},
                           {GameMode::Cargo, &Menu::SelectCargoBtn_Click, Lock::Cargo},
                           {GameMode::Racing, &Menu::SelectRacingBtn_Click, Lock::Racing},
                           {GameMode::Forklift, &Menu::SelectLoadingCargoBtn_Click, Lock::Forklift},
                           {GameMode::Crane, &Menu::SelectCraneLoadingBtn_Click, Lock::Crane},
                           {GameMode::Manager, &Menu::TrainMAnagerBtn_Click, Lock::Manager},
                           {GameMode::Traffic, &Menu::SelectTrafficManagerBtn_Click, Lock::Traffic},
                           {GameMode::Track, &Menu::SelectTrainincontrolBtn_Click, Lock::Track},
                           {GameMode::Conductor, &Menu::TrainconductoreBtn_Click, Lock::Conductor},
                           {GameMode::Tiles, &Menu::LoadpuzzleLevel, {}},
                           {GameMode::Challenge, &Menu::SelectCareerBtn_Click, Lock::Challenge}};

/// The career takes two places of the grid.
ui::Node addCell(ui::Node grid, GameMode mode) {
  // Places count from the top left, but rows count from the bottom, hence the subtraction. The
  // value 6 gives place 7: column 7 % 4 = 3 and row 2 - 7 / 4 = 1, so the cell spans 3/4 to 1
  // across and 1/3 to 2/3 upwards.
  const int last = static_cast<int>(mode) + 1;
  const int first = mode == GameMode::Career ? 0 : last;
  const int row = kRows - 1 - first / kColumns;
  const Vec2 places{kColumns, kRows};
  return grid.child("Cell").stretch(Vec2(first % kColumns, row) / places, Vec2(last % kColumns + 1, row + 1) / places,
                                    Vec2(kHalfGap), Vec2(-kHalfGap));
}

// The panel is the card's rim: the picture is inset by 3, or 5 for the career, and the panel shows
// round it. The shade lies between picture and title to keep the title readable on a bright
// picture.
ui::Node addFace(ui::Node cell, std::string name, GameMode mode) {
  const ModeInfo& info = infoOf(mode);
  const bool isLarge = mode == GameMode::Career;
  const ui::Node face = cell.panel(std::move(name), isLarge ? theme::kAccent : theme::kBrightRim, kRadius + 3);
  const ui::Node picture = face.image("Picture", modePicture(mode)).inset(Vec2(isLarge ? 5 : 3)).rounded(kRadius);
  picture.get<ui::Image>().aspect = ui::Aspect::Cover;
  picture.image("Shade", theme::fadeSprite(), rgb(0x0A0C10, 0.85f)).edge(ui::kBottom, 110).rounded(kRadius);
  theme::heading(picture, "Title", info.title, isLarge ? theme::kTitleSize : 40)
      .singleLine()
      .align(ui::kLeft)
      .edge(ui::kBottom, isLarge ? 76 : 54, 10, 20);
  return face;
}

/// Lies over a card and takes its taps.
ui::Node addLock(ui::Node cell, GameMode mode) {
  const ui::Node lock = cell.panel(fmt::format("{}Lock", infoOf(mode).name), rgb(0x0C0E14, 0.2f), kRadius + 3);
  const ui::Node badge = lock.image("Badge", theme::discSprite()).at(ui::kBottomRight, {-14, 12}, {66, 66});
  badge.icon("Padlock", theme::icon(Icon::Lock), theme::kGold).inset({15, 15});
  return theme::pressable(lock);
}

ui::Node addLockMessage(ui::Node cell, GameMode mode) {
  const char* text =
      mode == GameMode::Challenge ? "Clear level 9 of Train Manager and of Conductor to unlock" : kCareerFirst;
  return theme::notice(cell, "LockMessage", text).edge(ui::kBottom, 156, 88, 20).pivot(ui::kCenter);
}

/// The tile puzzle's button is missing until the modes open, so a locked card waits under it.
void addTilePuzzleLock(ui::Node cell) {
  // This face is not pressable and has no handler; only the lock above it answers, by switching
  // its message on.
  addFace(cell, "LockedFace", GameMode::Tiles);
  const ui::Node lock = addLock(cell, GameMode::Tiles);
  lock.onClick(addLockMessage(cell, GameMode::Tiles).with<NotEnughMsg>().object(), &SceneObject::setActive, true);
}

// The two pulses sit on different objects, the face and its cell, so each can run without the
// other. The one on the cell starts disabled and the hand starts hidden; both are handed to the
// menu.
void addCareerHints(const Parts& parts, ui::Node cell, ui::Node face) {
  parts.locks.ModeBtn = face.object().add<Animator>(pulsing(1.015f, 1.6f));
  cell.object().add<Animator>(pulsing(1.04f, 1)).setEnabled(false);
  parts.menu.modepanelAnim = cell;
  parts.menu.modepanelhandimg = theme::pointingHand(cell, "Hand").hidden();
}

void addCard(const Parts& parts, ui::Node grid, const Card& card) {
  const ui::Node cell = addCell(grid, card.mode);
  // This has to come before the real face, which then covers the locked one whenever it is shown.
  if (card.mode == GameMode::Tiles) addTilePuzzleLock(cell);
  const ui::Node face = theme::pressable(addFace(cell, infoOf(card.mode).name, card.mode));
  face.onClick(parts.menu, card.open);
  if (card.mode == GameMode::Tiles) parts.locks.puzzlemodeBtn = face;
  if (card.mode == GameMode::Career) addCareerHints(parts, cell, face);
  if (!card.lock) return;
  // Added after the face so that it lies over it. The mode passed to the handler is the same key
  // under which the lock and its message are stored on the next line.
  const ui::Node lock = addLock(cell, card.mode).onClick(parts.locks, &LevelUnlock::showLockMessage, *card.lock);
  parts.locks.lockOf(*card.lock) = {lock, addLockMessage(cell, card.mode)};
}

}  // namespace

void addModesPanel(const Parts& parts) {
  const ui::Node panel = parts.screen.child("ModePanel").hidden();
  parts.menu.ModePanel = panel;
  addBackdrop(panel);
  addHeader(panel, "Choose a mode").onClick(parts.menu, &Menu::SelectModeBackBtn_Click);
  const ui::Node grid = panel.child("Cards");
  // The grid reaches 11 further out than the margin, and the cells' own inset takes that back, so
  // the outer cards end exactly at kMargin.
  grid.stretch({0, 0}, {1, 1}, Vec2(kMargin - kHalfGap), {kHalfGap - kMargin, -kHeaderHeight});
  for (const Card& card : kCards) addCard(parts, grid, card);
  // The panel itself is the trigger: no picture is taken until it is first active.
  addPictureStudio(panel.object());
}

}  // namespace lumbreck::menu_scene
