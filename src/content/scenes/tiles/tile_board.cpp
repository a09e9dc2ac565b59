// Builds a level's board, its hint and its tutorial from the layout.
#include <optional>
#include <tuple>

#include "content/scenes/tiles/tile_art.h"
#include "content/scenes/tiles/tile_levels.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/modes/tiles/ball.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/hint.h"
#include "game/modes/tiles/tile.h"
#include "game/modes/tiles/tile_progress.h"
#include "game/theme/icons.h"

namespace lumbreck::tiles {
namespace {

// The board is centred on the origin: with four cells a side it is 6.4 wide, so this corner lies
// at (-3.2, 3.2). The "Tiles" grid hangs from it.
constexpr Vec3 kTopLeft{-kCellSize * kBoardSide / 2, kCellSize* kBoardSide / 2, 0};
constexpr float kPointRadius = 0.06f;

// The tiles that each tutorial's triggers wait for, in the order they are moved.
const std::vector<std::vector<const char*>> kTutorialTiles{
    {"tile_4"}, {"tile_2", "tile_6"}, {"tile_7", "tile_6", "tile_2", "tile_3"}};
// Indexed by the step within a lesson, so there must be at least as many names as the longest list
// above, which has four. `hands` in addTutorial has the same limit.
constexpr const char* kTutorialTriggers[] = {"collider 1", "collider2", "collider3", "collider4"};

Vec3 toward(Side side) { return {directionOf(side), 0}; }

void addConnectionPoint(SceneObject& tile, const char* name, Side side) {
  SceneObject& point = tile.addChild(name, toward(side) * (kCellSize / 2));
  point.setTag(kConnectionTag);
  point.add<CircleCollider>(kPointRadius, Vec2(), Solidity::Trigger);
  point.add<ConnectionPoint>();
}

// The two sides of a straight piece cancel out, which leaves the star on the centre. A bend from
// west to north gives an offset of (-0.1, 0.1).
void addStar(SceneObject& tile, const Piece& piece) {
  // On a curve it sits on the bend, a little inside the middle.
  SceneObject& star = tile.addChild("star", (toward(piece.first) + toward(piece.second)) * 0.1f);
  star.setTag(kStarTag);
  star.add<CircleCollider>(0.25f, Vec2(), Solidity::Trigger);
  addPicture(star, theme::icon(theme::Icon::GoldStar), 0.78f, kStarOrder);
}

// A start that opens west gives "S2" and a goal that opens east "G4". Openings to the north or
// south, and the other kinds of piece, give an empty string.
std::string typeOf(const Piece& piece) {
  if (piece.kind != Piece::Kind::Start && piece.kind != Piece::Kind::Goal) return "";
  if (piece.first != Side::West && piece.first != Side::East) return "";
  return {piece.kind == Piece::Kind::Start ? 'S' : 'G', piece.first == Side::West ? '2' : '4'};
}

SceneObject& addTile(SceneObject& grid, const Piece& piece, int cell, int pack) {
  // The grid already sits at kTopLeft, so the corner is taken off the world position again: cell 0
  // lands at (0.8, -0.8) within the grid.
  SceneObject& object = grid.addChild("tile", cellCenter(cell) - kTopLeft);
  object.setTag(kTileTag);
  object.add<SpriteRenderer>(tileSprite(piece, pack, cell), kTileOrder);
  object.add<RigidBody>(Motion::Kinematic);
  object.add<RectCollider>(Vec2(kCellSize));
  Tile& tile = object.add<Tile>();
  tile.type = typeOf(piece);
  tile.isStartTile = piece.kind == Piece::Kind::Start;
  tile.isGoalTile = piece.kind == Piece::Kind::Goal;
  tile.isSolid = piece.kind == Piece::Kind::Solid;
  tile.isFixed = piece.isFixed;
  // A start or goal has one open side and gets one point, a track gets two and a solid tile none.
  if (!tile.isSolid) addConnectionPoint(object, "connection_point_1", piece.first);
  if (piece.kind == Piece::Kind::Track) addConnectionPoint(object, "connection_point_2", piece.second);
  if (piece.hasStar) addStar(object, piece);
  return object;
}

SceneObject& addSwipingHand(SceneObject& parent, int cell, Side direction) {
  SceneObject& hand = parent.addChild("Hand", cellCenter(cell));
  SceneObject& glove = hand.addChild("Glove");
  addPicture(glove, theme::icon(theme::Icon::Hand), 1.35f, kHandOrder).setLocalPosition({0.18f, -0.62f, 0});
  const Vec3 stroke = toward(direction) * kCellSize;
  hand.add<Animator>(
      playing(AnimationClip("Swipe").move("Glove", {{0.35f, {}}, {1.1f, stroke}, {1.4f, stroke}}).looped()));
  return hand;
}

// One hand a slide. Each hand carries the trigger that ends it, at the far side of the cell the tile goes to.
void addTutorial(SceneObject& board, const Level& level, int lesson, std::array<Ref<SceneObject>, kCellCount> tiles) {
  const auto& names = kTutorialTiles[lesson - 1];
  SceneObject& tutorial = board.addChild("Tutorial");
  std::array<Ref<SceneObject>, 4> hands;
  Layout layout = level.layout;
  for (std::size_t step = 0; step < std::min(names.size(), level.solution.size()); ++step) {
    const Side direction = level.solution[step];
    // A loaded level's solution slides a tile at every step.
    const std::optional<int> mover = layout.mover(direction);
    if (!mover) break;
    const int from = *mover;
    tiles[from]->setName(names[step]);
    // `tiles` is this function's own copy and follows the layout. The swap needs the gap's cell
    // from before the slide, so it must come ahead of it; otherwise a later step would rename the
    // wrong tile.
    std::swap(tiles[from], tiles[layout.find(Piece::Kind::Gap)]);
    layout.slide(direction);
    hands[step] = addSwipingHand(tutorial, from, direction);
    hands[step]->setActive(step == 0);
    // The middle of the target cell is 1 cell away and its far edge 1.5, so 1.35 cells lies inside
    // it near that edge. As a child of the hand, the trigger is inactive for as long as the hand
    // is.
    SceneObject& trigger =
        hands[step]->addChild(kTutorialTriggers[step], toward(direction) * (1.35f * kCellSize) + 2.f * kForward);
    trigger.add<CircleCollider>(kPointRadius, Vec2(), Solidity::Trigger);
    trigger.add<puzzletutor>();
  }
  // Hands after the first are inactive by now, so the search has to include inactive objects to
  // reach their triggers. Each trigger gets all four references; in a shorter lesson the later
  // ones stay empty.
  for (const Ref<puzzletutor>& tutor : tutorial.findAllInTree<puzzletutor>(Include::Inactive)) {
    std::tie(tutor->firsthand, tutor->Hand2, tutor->Hand3, tutor->Hand4) = std::tuple_cat(hands);
    std::tie(tutor->lvl1, tutor->lvl2, tutor->lvl3) = std::tuple(lesson == 1, lesson == 2, lesson == 3);
    tutor->parrent = tutorial;
  }
}

SceneObject& buildBoard(int pack, int number) {
  const Level level = loadLevel(pack, number);
  SceneObject& board = SceneObject::createInactive("Board");
  board.setTag("Board");
  board.add<SpriteRenderer>(traySprite(), kTrayOrder);
  SceneObject& grid = board.addChild("Tiles", kTopLeft);
  grid.add<Board>().tileSize = Vec2(kCellSize * 100);
  std::array<Ref<SceneObject>, kCellCount> tiles;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Piece& piece = level.layout.cells[cell];
    if (piece.kind != Piece::Kind::Gap) tiles[cell] = addTile(grid, piece, cell, pack);
  }
  // The first three levels of pack 1 are the lessons, so the level number doubles as the lesson.
  // This must follow the loop, because the tutorial renames the tiles made there.
  if (pack == 1 && number <= std::ssize(kTutorialTiles)) addTutorial(board, level, number, tiles);
  return board;
}

SceneObject& buildHint(int pack, int number) {
  const Layout solved = loadLevel(pack, number).solved();
  SceneObject& hint = SceneObject::createInactive("Hint");
  hint.setTag("Hint");
  hint.add<Hint>();
  // The start and goal on the route get no marker. The markers begin fully clear, so nothing glows
  // until their colour is changed.
  for (const int cell : solved.route()) {
    if (solved.cells[cell].kind != Piece::Kind::Track) continue;
    hint.addChild("marker", cellCenter(cell)).add<SpriteRenderer>(hintSprite(solved.cells[cell]), kHintOrder).color =
        kClear;
  }
  return hint;
}

}  // namespace

Vec3 cellCenter(int cell) {
  // Cells count row by row from the top left, and y is turned over because rows go down. Cell 5
  // has its middle at (1.5, 1.5) cells, which is (-0.8, 0.8) in the world.
  const Vec2 place = Vec2(cell % kBoardSide, cell / kBoardSide) + 0.5f;
  return kTopLeft + Vec3(place.x, -place.y, 0) * kCellSize;
}

void registerLevels() {
  for (int pack = 1; pack <= kPackCount; ++pack) {
    for (int level = 1; level <= kLevelsInPack; ++level) {
      for (const auto& piece : {std::pair("Board", &buildBoard), std::pair("Hint", &buildHint)}) {
        // Capturing by value copies the pair and both numbers into the closure, so it stays valid
        // after the loop variables are gone.
        const auto build = [=]() -> SceneObject& { return piece.second(pack, level); };
        Resources::add<Template>(levelResource(pack, level, piece.first),
                                 [build] { return std::make_shared<Template>(build); });
      }
    }
  }
}

SceneObject& buildBall() {
  SceneObject& object = SceneObject::createInactive("Ball");
  object.add<RigidBody>(Motion::Kinematic);
  object.add<CircleCollider>(0.2f, Vec2(), Solidity::Trigger);
  SceneObject& train = addToyTrain(object);
  train.setActive(false);
  object.add<Ball>().TrainObjj = train;
  return object;
}

}  // namespace lumbreck::tiles
