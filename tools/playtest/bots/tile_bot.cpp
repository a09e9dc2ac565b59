/*
 * Swipes a stored solution into the sliding-tile puzzle and checks that it wins with every star.
 * `enter` unlocks a level and taps through the lists to it, and `play` then makes the moves.
 * `play` keeps its own copy of the layout to know which tile each direction moves, so that copy
 * and the board must start alike and advance together.
 */
#include "playtest/bots/tile_bot.h"

#include <fmt/core.h>

#include <optional>

#include "content/scenes/tiles/tile_levels.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "game/modes/tiles/game_manager.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using tiles::GameManager;

constexpr float kPopInSeconds = 1;
constexpr float kSwipeSeconds = 0.15f;

// A board's tiles were made in the order of their cells.
bool isUntouched(const tiles::Layout& layout) {
  const SceneObject& grid = *GameManager::instance->board->findChild("Tiles");
  const int gap = layout.find(tiles::Piece::Kind::Gap);
  for (int tile = 0; tile < grid.childCount(); ++tile) {
    // Cells from the gap on are shifted by one, as the gap has no tile: with the gap at cell 4,
    // tile 3 belongs in cell 3 and tile 4 in cell 5.
    if (distance(grid.child(tile).position(), tiles::cellCenter(tile < gap ? tile : tile + 1)) > 0.01f) return false;
  }
  return true;
}

void tapAndLoad(Player& player, std::string_view name) {
  player.tapWhenShown(name);
  // The next button belongs to what the tap loads, so loading is finished before returning.
  player.game().finishLoading();
}

}  // namespace

void TileBot::enter(Player& player, int level) {
  unlock(level);
  player.game().load(kTilePuzzleId);
  choose(player, level);
}

void TileBot::unlock(int level) {
  // Levels count from 1, so 1 is taken off before dividing. With 20 levels in a pack, level 20
  // would be number 20 of pack 1 and level 21 number 1 of pack 2.
  const int pack = (level - 1) / tiles::kLevelsInPack + 1;
  const int number = (level - 1) % tiles::kLevelsInPack + 1;
  Prefs::setInt(fmt::format("level_pack_{}", pack), 1);
  Prefs::setInt(fmt::format("LP{}_level-{}", pack, number), 1);
}

void TileBot::choose(Player& player, int level) {
  const int pack = (level - 1) / tiles::kLevelsInPack + 1;
  const int number = (level - 1) % tiles::kLevelsInPack + 1;
  tapAndLoad(player, "PlayBtn");
  tapAndLoad(player, fmt::format("Level Pack {}", pack));
  const std::string button = fmt::format("Level {}", number);
  // A button further down the list cannot be tapped yet, so the list is dragged once and given a
  // second to settle.
  if (!Player::canTap(button)) {
    player.drag(Screen::size() * Vec2(0.5f, 0.1f), Screen::size() * Vec2(0.5f, 0.7f));
    player.wait(1);
  }
  tapAndLoad(player, button);
}

void TileBot::swipe(Player& player, int cell, tiles::Side direction) {
  const std::optional<int> target = tiles::neighbourOf(cell, direction);
  if (!target) throw PlayError(fmt::format("cell {} has no neighbour that way", cell));
  player.drag(Player::screenPointOf(tiles::cellCenter(cell)), Player::screenPointOf(tiles::cellCenter(*target)),
              kSwipeSeconds);
  // The next swipe must not begin while this tile is still sliding.
  player.waitFor("the tile to arrive", [] { return !GameManager::instance->isSliding(); });
}

bool TileBot::recognisesLevel() const { return GameManager::instance && GameManager::instance->board; }

// The puzzle cannot be lost, so a run without a result stays undecided.
Outcome TileBot::outcome() const { return GameManager::instance->isResultShown() ? Outcome::Won : Outcome::None; }

void TileBot::play(Player& player) {
  const tiles::Level level = tiles::loadLevel(GameManager::currentPack, GameManager::currentLevel);
  // The solution fits only the starting layout, so a board with moved tiles is restarted first.
  if (!isUntouched(level.layout)) tapAndLoad(player, "RestartBtn");
  player.wait(kPopInSeconds);
  tiles::Layout layout = level.layout;
  for (const tiles::Side direction : level.solution) {
    const std::optional<int> mover = layout.mover(direction);
    if (!mover) throw PlayError("the stored solution slides no tile");
    swipe(player, *mover, direction);
    // Follows the swipe in the copy, so the next `mover` is looked up around the new gap.
    layout.slide(direction);
  }
  player.waitFor("the result", [this] { return outcome() == Outcome::Won; });
  // Winning alone is not enough: a solution that leaves a star behind counts as an error.
  if (GameManager::instance->stars != tiles::kStarsOnBoard) throw PlayError("the stored solution missed a star");
}

}  // namespace lumbreck
