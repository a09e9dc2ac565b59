// Setting up the board, sliding its tiles and checking its route.
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/ui/interface.h"
#include "game/levels/level_error_screen.h"
#include "game/modes/tiles/ball.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/modes/tiles/tile.h"
#include "game/modes/tiles/tile_layout.h"

namespace lumbreck::tiles {
namespace {

constexpr const char* kCellTag = "BoardCollider";
// Leaves a strip of 0.1 between neighbouring cells, where a finger picks neither.
constexpr float kCellMargin = 0.1f;
// Behind the tiles, so that a finger finds a cell only where no tile covers it.
constexpr float kCellDepth = 1;

Ref<SceneObject> underFinger() {
  const Ref<Collider> hit = Physics::colliderAt(Camera::main()->screenToWorld(Vec3(Input::pointer(), 0)));
  return hit ? &hit->object() : nullptr;
}

// A tile that has yet to pop in leaves most of its cell uncovered.
bool isOccupied(Vec2 cellCenter, Vec2 cellSize) {
  const Rect cell{cellCenter - cellSize / 2.f, cellCenter + cellSize / 2.f};
  return std::ranges::any_of(Scenes::findAll<Tile>(),
                             [&](Ref<Tile> tile) { return cell.contains(tile->object().position()); });
}

}  // namespace

// Pack 2, level 14 and "Board" give LevelPack_2/Level_14/Board.
std::string levelResource(int pack, int level, std::string_view piece) {
  return fmt::format("LevelPack_{}/Level_{}/{}", pack, level, piece);
}

// Builds or finds the board, then puts the ball on its start tile. Returns false, before a ball is
// made, when there is no board.
bool GameManager::mountBoard() {
  if (GameConfig::instance) {
    try {
      for (const char* piece : {"Hint", "Board"}) {
        if (const Ref<SceneObject> placed = Scenes::findWithTag(piece)) placed->destroy();
        if (const auto build = Resources::load<Template>(levelResource(currentPack, currentLevel, piece))) {
          (*build)().setActive(true);
        }
      }
    } catch (const JsonError& error) {
      // A broken layout doesn't end the method: the search below still decides whether there is a
      // board to play.
      Log::error("{}", error.what());
      LevelErrorScreen::Show();
    }
  }
  board = Scenes::findWithTag("Board");
  if (!board) return false;

  const SceneObject& grid = *board->findChild("Tiles");
  tileSize = grid.get<Board>()->cellSize();
  boardInit_ = grid.position();
  addCellColliders();
  for (const Ref<Tile>& tile : grid.findAllInTree<Tile>()) {
    // The ball is placed on this tile, so a board needs one; if several are marked, the last one
    // found counts.
    if (tile->isStartTile) startTile = tile;
  }
  SceneObject& train = ballPrefab();
  train.setPosition(startTile->object().position());
  train.setActive(true);
  ball = train.get<Ball>();
  return true;
}

void GameManager::addCellColliders() {
  for (int cell = 0; cell < kCellCount; ++cell) {
    // Column and row, moved to the cell's centre: cell 0 becomes (0.5, 0.5), which with cells 2
    // units wide lies 1 right of the corner and 1 below it. Rows run down, hence the negated y.
    const Vec2 place = Vec2(cell % kBoardSide, cell / kBoardSide) + 0.5f;
    SceneObject& rect = board->addChild("boardRect");
    rect.setTag(kCellTag);
    rect.setPosition({boardInit_ + tileSize * Vec2(place.x, -place.y), kCellDepth});
    rect.add<RectCollider>(tileSize - kCellMargin, Vec2(), Solidity::Trigger);
  }
}

void GameManager::UpdateLevel() {
  if (!ball) return;
  // No new tile is taken during a slide, so targetTile can't change under it.
  const bool mayMove = !isSliding() && !ball->move && !goalAchieved;
  if (mayMove && Input::wentDown(MouseButton::Primary) && !ui::isOverInterface(Input::pointer())) {
    startSwipe = true;
    targetTile = tileUnderFinger();
  }
  if (!Input::isHeld(MouseButton::Primary)) {
    startSwipe = false;
  } else if (mayMove && startSwipe && targetTile) {
    chooseDirection();
  }
  if (slideTarget_) slide(*slideTarget_);
}

Ref<SceneObject> GameManager::tileUnderFinger() const {
  Ref<SceneObject> hit = underFinger();
  // Stars and connections are children of their tile, so a hit on one means the tile.
  if (hit && (hit->hasTag(kStarTag) || hit->hasTag(kConnectionTag))) hit = hit->parent();
  return hit && hit->hasTag(kTileTag) && !hit->get<Tile>()->isFixed ? hit : nullptr;
}

void GameManager::chooseDirection() {
  const Ref<SceneObject> cell = underFinger();
  if (!cell || !cell->hasTag(kCellTag)) return;
  const Vec2 center = cell->position();
  // With cells 2 wide, a cell 2 to the right gives (1, 0) and qualifies; a diagonal (1, 1) or a
  // jump of two cells (2, 0) adds up to 2 and doesn't. Rounding absorbs small float errors.
  const Vec2 cellsAway = round(abs(center - Vec2(targetTile->position())) / tileSize);
  if (cellsAway.x + cellsAway.y == 1 && !isOccupied(center, tileSize)) {
    slideTarget_ = Vec3(center, targetTile->position().z);
  }
}

void GameManager::slide(Vec3 target) {
  const Vec3 reached = moveTowards(targetTile->position(), target, speed * Time::delta());
  targetTile->setPosition(reached);
  if (reached != target) return;
  // One press moves one tile by one cell; the next move needs a new press.
  targetTile = nullptr;
  slideTarget_.reset();
  SoundManager::PlaySound(&SoundManager::moveTileSound);
}

void GameManager::CheckPathCompleted() {
  if (goalAchieved || !startTile || !startTile->connectionPoint1) return;
  if (!ball) return Log::error("Ball reference is missing or Ball component not found!");
  if (ball->move) return;
  ball->ClearWaypoints();
  // The walk adds waypoints as it goes, so a route that breaks off leaves some behind to clear.
  if (!CheckNextPath(startTile->object(), startTile->connectionPoint1->connectedTile)) return ball->ClearWaypoints();

  ball->move = true;
  if (!SoundManager::instance || !SoundManager::instance->pathCompletedSound) {
    Log::warning("SoundManager or pathCompletedSound is missing!");
  }
  SoundManager::PlaySound(&SoundManager::pathCompletedSound);
}

// Follows the track by recursion, passing on the tile it came from so that tileAfter can give the
// next one. It succeeds at the goal and fails at a gap or back at the start. With tiles A and B
// before goal G the waypoints are A, B, G, and connected is set from G back to A.
bool GameManager::CheckNextPath(const SceneObject& previous, Ref<SceneObject> current) {
  const Ref<Tile> tile = current ? current->get<Tile>() : nullptr;
  if (!tile || !tile->IsConnected()) return false;
  ball->AddWaypoint(current);
  tile->connected = tile->isGoalTile || (!tile->isStartTile && CheckNextPath(*current, tile->tileAfter(previous)));
  return tile->connected;
}

}  // namespace lumbreck::tiles
