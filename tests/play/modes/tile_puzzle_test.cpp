/*
 * Checks the sliding-tile mode both as data and as played. Some tests read levels, parse broken
 * text or record finishes directly; others swipe and tap through the running game and look at the
 * screen and the saved values. Where both meet, a Layout loaded from the same level tells the test
 * which cell can move and where the gap is, so the expected moves come from the level data.
 */
#include <algorithm>
#include <map>
#include <set>

#include "content/scenes/tiles/tile_levels.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/prefs.h"
#include "game/modes/tiles/game_manager.h"
#include "game/modes/tiles/hint.h"
#include "game/modes/tiles/tile.h"
#include "play/play_test.h"
#include "playtest/bots/tile_bot.h"

namespace lumbreck {
namespace {

using tiles::Side;

class TilePuzzle : public PlayTest {
 protected:
  void enter(int level) {
    TileBot::enter(player(), level);
    player().wait(1);
  }
  void tapAndLoad(std::string_view name) {
    player().tapWhenShown(name);
    game().finishLoading();
  }
  // The places come in the order in which the scene lists its tiles, so two results can be
  // compared only within one loaded level.
  static std::vector<Vec3> tilePlaces() {
    std::vector<Vec3> places;
    for (const auto& tile : Scenes::findAll<tiles::Tile>()) places.push_back(tile->object().position());
    return places;
  }
};

TEST_F(TilePuzzle, TheBoardsAllDifferAndNeverGetShorter) {
  std::set<std::string> boards;
  // Starts at 1, so even the first level needs a slide. It is not reset between packs: the first
  // level of a pack needs at least as many slides as the last level of the pack before.
  std::size_t slides = 1;
  for (int pack = 1; pack <= tiles::kPackCount; ++pack) {
    for (int number = 1; number <= tiles::kLevelsInPack; ++number) {
      const tiles::Level level = tiles::loadLevel(pack, number);
      std::string board;
      // Joins the tokens of all cells into one string, so that two levels with the same starting
      // board collide in the set.
      for (const tiles::Piece& piece : level.layout.cells) board += tiles::tokenOf(piece);
      EXPECT_TRUE(boards.insert(board).second) << pack << '/' << number;
      EXPECT_GE(level.solution.size(), slides) << pack << '/' << number;
      slides = level.solution.size();
    }
  }
}

TEST_F(TilePuzzle, ABrokenBoardIsAnErrorThatNamesItsField) {
  // The last two cases share one board and differ in the solution alone: the first of them cannot
  // be played at all, the second can but is still refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"board": ["@E EW* EW* zz", "", "", ""]})", "board[0]: \"zz\" is no tile"},
      {R"({"board": ["@E EW* EW* SW*", ".. .. .. $N", ".. .. .. ..", ".. .. .. .."]})", "one gap"},
      {R"({"board": ["@E __ EW* SW*", ".. EW* .. $N", ".. .. .. ..", ".. .. .. .."], "solution": "S"})", "impossible"},
      {R"({"board": ["@E __ EW* SW*", ".. EW* .. $N", ".. .. .. ..", ".. .. .. .."], "solution": "W"})",
       "three stars"}};
  for (const auto& [text, problem] : cases) {
    try {
      // Text that parses without an error is a failure too, and an exception of another type is
      // not caught here and fails the test.
      tiles::parseLevel(Json::parse(text, "pack.json"));
      ADD_FAILURE() << text;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
    }
  }
}

TEST_F(TilePuzzle, OnlyALooseTileNextToTheGapSlidesAndAnIdlePlayerWinsNothing) {
  enter(45);
  const tiles::Layout layout = tiles::loadLevel(1, 45).layout;
  const int gap = layout.find(tiles::Piece::Kind::Gap);
  const std::vector<Vec3> before = tilePlaces();
  for (int cell = 0; cell < tiles::kCellCount; ++cell) {
    // mover() gives the cell whose tile would slide that way, or nothing, and nothing equals no
    // cell. The tiles that may move are left out; the rest are dragged towards the gap, and none
    // of them may stir.
    if (std::ranges::any_of(tiles::kSides, [&](Side way) { return layout.mover(way) == cell; })) continue;
    player().drag(Player::screenPointOf(tiles::cellCenter(cell)), Player::screenPointOf(tiles::cellCenter(gap)));
  }
  player().wait(10);
  EXPECT_EQ(tilePlaces(), before);
  EXPECT_EQ(outcome(), Outcome::None);
}

TEST_F(TilePuzzle, AWinPaysOnceOpensTheNextLevelAndSurvivesARestart) {
  enter(1);
  solveCurrentLevel(player());
  player().wait(3);
  EXPECT_TRUE(Player::sees("Coins:700"));
  tapAndLoad("NextBtn");
  EXPECT_TRUE(Player::sees("Level 2"));

  // The restart keeps the data folder, so what follows is read back from what was saved.
  restart();
  game().load(kTilePuzzleId);
  tapAndLoad("PlayBtn");
  // Level 1 brought 3 stars, out of 60 levels x 3 = 180 in the pack.
  EXPECT_TRUE(Player::sees("3/180"));
  // The tap on the locked pack must leave the list of packs in place, or the next tap would not
  // find the first pack.
  tapAndLoad("Level Pack 2");
  tapAndLoad("Level Pack 1");
  tapAndLoad("Level 3");
  EXPECT_EQ(Scenes::active().name(), "SelectLevel") << "locked packs and levels do not open";
  tapAndLoad("Level 2");
  EXPECT_EQ(Scenes::active().name(), "Main");
  // Still the 700 of the first win: reloading and opening level 2 have paid nothing more.
  EXPECT_EQ(Prefs::getInt("ScoreDB"), 700);
}

TEST_F(TilePuzzle, APictureMeasuresTheSameInASmallWindowAsOnAFullScreen) {
  // A window shorter than full height paints the pictures at fewer pixels; the title's toy train must still run on
  // its ring, and the land still reach past the edges of the screen.
  std::map<std::string, Vec3> sizes;
  for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{800, 450}}) {
    options.width = width;
    options.height = height;
    restart();
    game().load(kTilePuzzleId);
    for (const Ref<SpriteRenderer>& picture : Scenes::findAll<SpriteRenderer>()) {
      const Vec3 size = picture->bounds().size();
      // emplace leaves an existing entry alone, so the size from the first and largest window
      // stays the measure for the others. Pictures that share a name within one scene are compared
      // as well, and so must share a size.
      const auto [known, isFirst] = sizes.emplace(picture->object().name(), size);
      if (!isFirst) EXPECT_LT(distance(known->second, size), 0.01f) << picture->object().name() << " at " << height;
    }
  }
  // Makes sure that the pictures that matter were among those found; a search that found nothing
  // would pass the loop unnoticed.
  EXPECT_TRUE(sizes.contains("Roundabout") && sizes.contains("Backdrop") && sizes.contains("Train"));
}

TEST_F(TilePuzzle, BestStarsNeverFallAndAPacksLastLevelOpensTheNext) {
  // The poorer second finish must not stand in the way of the record, which ends at 3.
  for (const int stars : {2, 1, 3}) tiles::recordFinish(1, 60, stars);
  // Finishing the last level of pack 4 must not leave an entry for a fifth pack.
  tiles::recordFinish(4, 60, 0);
  EXPECT_EQ(tiles::standingOfPack(1).stars, 3);
  EXPECT_TRUE(tiles::standingOfPack(1).completed);
  EXPECT_TRUE(tiles::standingOfPack(2).unlocked);
  EXPECT_FALSE(Prefs::has("level_pack_5"));
}

TEST_F(TilePuzzle, EachTutorialHandGivesWayToTheNext) {
  for (const int number : {1, 2, 3}) {
    enter(number);
    const tiles::Level level = tiles::loadLevel(1, number);
    // A copy that is slid along with the game. The gap moves with each swipe, so the starting
    // board would give the wrong cell from the second slide on.
    tiles::Layout layout = level.layout;
    for (const Side direction : level.solution) {
      // value() throws if no tile can slide that way, so a solution that does not fit the board
      // ends the test here.
      const int cell = layout.mover(direction).value();
      ASSERT_EQ(Scenes::findByName("Hand")->position(), tiles::cellCenter(cell));
      TileBot::swipe(player(), cell, direction);
      layout.slide(direction);
      player().wait(0.1f);
    }
    EXPECT_FALSE(Scenes::findByName("Hand"));
  }
}

TEST_F(TilePuzzle, AHintIsChargedOnceAndAFewVideosEarnTwoMoreEach) {
  // Stored before the level is entered, so that the button has exactly one hint to spend.
  Prefs::setInt("Hints", 1);
  bootToMenu("Accept");
  player().tapWhenShown("Close");
  enter(10);
  player().tap("Hint-Button");
  // A second tap straight after the first must neither charge again nor hide the marker: two
  // seconds later the count is 0 and the marker is visible. The third tap hides it.
  player().tap("Hint-Button");
  player().wait(2);
  EXPECT_TRUE(Player::sees("Hint (0)"));
  const SpriteRenderer& marker = *tiles::Hint::instance->object().children().back()->get<SpriteRenderer>();
  EXPECT_GT(marker.color.a, 0.5f);
  player().tap("Hint-Button");
  EXPECT_EQ(marker.color.a, 0);

  for (int video = 0; video < 3; ++video) {
    // The count goes back to 0 before each round, because the button offers a video when no hint
    // is left and would otherwise spend one of the two just earned.
    tiles::Prefs::setHintCount(0);
    player().tap("Hint-Button");
    player().tapWhenShown("Watch");
    player().wait(6);
    player().tapWhenShown("Close");
    player().waitFor("the hints", [] { return Player::sees("Hint (2)"); });
    EXPECT_TRUE(Player::sees("You have earned two hints."));
    player().tap("OK");
    player().wait(5);  // the next video loads
  }
  // Three videos have been rewarded; the fourth request is turned down and the count stays at 0.
  tiles::Prefs::setHintCount(0);
  player().tap("Hint-Button");
  player().tapWhenShown("Watch");
  player().wait(0.5f);
  EXPECT_TRUE(Player::sees("Come back later for more hints."));
  EXPECT_TRUE(Player::sees("Hint (0)"));
}

TEST_F(TilePuzzle, ALowEndPhoneHasNoVideoForHintsAndSaysSo) {
  // Memory belongs to the options, which take effect when the game is built. The fixture has
  // already built one, so a restart is needed.
  options.memoryMb = 2048;
  restart();
  Prefs::setInt("Hints", 0);
  bootToMenu("Accept");
  player().tapWhenShown("Close");
  enter(10);
  player().tap("Hint-Button");
  player().tapWhenShown("Watch");
  player().wait(0.5f);
  EXPECT_TRUE(Player::sees("There is no video to watch right now."));
  player().tap("OK");
  EXPECT_TRUE(Player::sees("Hint (0)"));
}

}  // namespace
}  // namespace lumbreck
