/*
 * Plays the front end the way a player would: it taps named controls, waits in game time, then
 * checks what is visible and what the preferences hold. The fixture wraps the route helpers and
 * adds two longer moves, watching a video and turning the train carousel. Progress lives in
 * preferences, so tests seed keys before loading the menu and read the same keys afterwards.
 * Several tests call restart() in the middle, which ends the running game but keeps what was
 * saved. A key must be written before the load that is meant to read it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/models/trains/livery.h"
#include "engine/core/game_time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/frontend/drivers/driver_selection.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"

#include "game/modes/tiles/sound_manager.h"
#include "play/play_test.h"
#include "playtest/menu_route.h"

namespace lumbreck {
namespace {

// Handles on the live menu. The instance is looked up on each call, because a restart or a scene
// load replaces it and a stored reference would dangle.
class MenuTest : public PlayTest {
 protected:
  static MenuLumbreckTrain& menu() { return *MenuLumbreckTrain::_instance; }
  // Reads the saved balance rather than the label on the screen, so a reward that was shown but
  // not stored fails the test.
  static int coins() { return Prefs::getInt("ScoreDB"); }

  void tap(std::string_view control) { menu_route::tap(player(), control); }
  void waitFor(std::string_view control) { menu_route::clearWayTo(player(), control); }

  /// Taps the control that asks for a video, and sits through it.
  void watchVideo(std::string_view control) {
    // The next video takes a moment to load.
    player().wait(4);
    // The waits on both sides are part of the contract: four seconds before the tap for loading,
    // four more before looking for Close, and 2.5 afterwards for the reward to arrive. Callers
    // check the reward directly after this returns.
    tap(control);
    player().wait(4);
    player().tapWhenShown("Close");
    player().wait(2.5f);
  }

  // Turns the carousel by one step and also proves that selecting is ignored while a train is
  // still moving. The counter is read before the tap, since the final check needs the old value.
  void turnCarousel(std::string_view arrow) {
    const int shown = menu().counter;
    tap(arrow);
    // Tapped at once, in mid-movement. If it were accepted here, it could buy or choose a train
    // and upset the coin counts of the callers.
    player().tap("SelectBtn");
    EXPECT_TRUE(menu().TrainSelectionPanel->isActive()) << "a moving train was selected";
    player().wait(4.2f);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(menu().counter, shown);
  }
};

// Career ids run nine ahead of the level numbers: level 1 is id 10, and level 2, chosen after the
// restart, must store 11. Level 3 has to stay shut, because only the first level was cleared.
TEST_F(MenuTest, TheFirstDriveLeadsBackToTheMenuAndItsEarningsSurviveARestart) {
  bootToMenu();
  EXPECT_EQ(coins(), 1000);
  menu_route::enterLevel(player(), "career");
  ASSERT_EQ(LevelIdentity::CurrentId(), 10);
  solveCurrentLevel(player());
  tap("MENU");
  waitFor("PlayBtn");
  const int earned = coins();
  EXPECT_GT(earned, 1000);

  restart();
  game().boot();
  waitFor("PlayBtn");
  EXPECT_TRUE(Player::sees(std::to_string(earned)));
  menu_route::openModes(player());
  menu_route::openLevelList(player(), "career");
  EXPECT_FALSE(Player::canTap("Level3"));
  menu_route::chooseLevel(player(), 2);
  EXPECT_EQ(Prefs::getInt("playlevelnum"), 11);
}

// Polls frame by frame, so the caption is examined in the very frame in which the screen is first
// found inactive. A coarser wait would let a caption that lingers for a frame go unnoticed.
TEST_F(MenuTest, TheLoadingCaptionGoesInTheSameFrameAsItsScreen) {
  bootToMenu("Accept");
  tap("PlayBtn");
  EXPECT_TRUE(Player::sees("Loading Garage ..."));
  for (float waited = 0; menu().LoadingScrn->isActive(); waited += Time::realDelta()) {
    ASSERT_LT(waited, Player::kUsualPatienceSeconds) << "the screen continues by itself";
    player().waitFrame();
  }
  EXPECT_FALSE(menu().Loadingtxt->object().isActive());
}

// Follows one purse through the garage: 1000 coins, plus five videos at 1000 each, makes 6000; the
// train costs 5000 and leaves 1000; one colour costs 500 and leaves 500. That last figure must
// still be there after the restart.
TEST_F(MenuTest, WhatIsBoughtAndChosenByTapsSurvivesARestartAndAppearsInTheLevel) {
  bootToMenu("Accept");
  menu_route::openGarage(player());
  turnCarousel("NextTrainBtn");
  tap("SelectBtn");
  EXPECT_TRUE(Player::sees("Not enough coins"));
  EXPECT_EQ(coins(), 1000);
  for (int video = 1; video <= 5; ++video) {
    watchVideo("FreeCoinsBtn");
    // Checked after each video, so a reward that is missing or paid twice stops the test at that
    // video.
    ASSERT_EQ(coins(), 1000 + 1000 * video);
  }
  tap("SelectBtn");
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(Prefs::getInt("SelectTrain"), 0) << "buying does not select";
  for (const char* control : {"Color3", "BuyColorBtn", "Color3", "Color4"}) tap(control);
  EXPECT_EQ(coins(), 500);
  watchVideo("ColorVideoBtn");
  EXPECT_EQ(Prefs::getInt("TrainColor14"), 1);
  // Color5 is neither bought nor earned by a video, so tapping it is just a preview. Selecting the
  // train afterwards must not carry it onto the shared material.
  tap("Color5");
  tap("SelectBtn");
  EXPECT_EQ(trainMaterial(TrainKind::Diesel)->getTexture("_MainTex"), liveryTexture(TrainKind::Diesel, 3))
      << "a preview left the garage";

  for (const char* control : {"DriverBtn", "PreviousDriverBtn", "SelectDriverBtn"}) tap(control);
  tap("BackBtn");
  for (int train = 0; train < 2; ++train) turnCarousel("NextTrainBtn");
  watchVideo("TrainVideoBtn");
  for (const char* control : {"BackBtn", "SettingsBtn", "SoundOnBtn", "VibrationOnBtn", "ChineseBtn"}) tap(control);

  restart();
  game().boot();
  tap("SettingsBtn");
  EXPECT_TRUE(Player::sees("振动") && Player::canTap("SoundOffBtn") && Player::canTap("VibrationOffBtn"));
  EXPECT_FALSE(menu().BackgroundMusic_->isActive());
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(Prefs::getInt("TrainCPurchsae"), 1);
  tap("BackBtn");
  menu_route::openModes(player());
  tap("DriverBtn");
  // Skipping leaves the saved driver alone, so the counter of 2 comes from the choice made before
  // the restart.
  tap("SkipDriverBtn");
  EXPECT_EQ(Scenes::find<driverselection>()->counter, 2);
  menu_route::openLevelList(player(), "career");
  menu_route::chooseLevel(player(), 1);
  waitFor("StartBtn");
  // Looks for a renderer that uses the shared diesel material with the chosen texture, which shows
  // that the choice reached the level and not just the preferences.
  const auto worn = liveryTexture(TrainKind::Diesel, 3);
  EXPECT_TRUE(std::ranges::any_of(Scenes::findAll<Renderer>(), [&](const Ref<Renderer>& renderer) {
    return renderer->material == trainMaterial(TrainKind::Diesel) && renderer->material->getTexture("_MainTex") == worn;
  }));
}

TEST_F(MenuTest, LockedModesStayShutUntilTheThirdCareerLevelIsCleared) {
  game().load(kMenuId);
  menu_route::openModes(player());
  const auto modes = {"cargo", "racing", "forklift", "crane", "manager", "traffic", "track", "conductor", "tiles"};
  for (const char* mode : modes) EXPECT_FALSE(Player::canTap(mode)) << mode;
  tap("cargoLock");
  player().wait(1.5f);
  tap("challengeLock");
  // The first notice must still be up 1.5 seconds after its tap, beside the second one. Shortly
  // afterwards both must be gone, so the second tap may not prolong them.
  EXPECT_TRUE(Player::sees("Clear Career level 3") && Player::sees("Clear level 9"));
  player().wait(0.6f);
  EXPECT_FALSE(Player::sees("Clear "));

  // Key 12 is the id of career level 3. The menu is not reloaded here, so the cards have to notice
  // the change by themselves within the wait.
  Prefs::setInt("UnlockedLevel12", 1);
  player().wait(0.6f);
  for (const char* mode : modes) EXPECT_TRUE(Player::canTap(mode)) << mode;

  Prefs::setInt("unlockLevels", 11);
  // The other count is already at 11, so this pair tests the boundary: 10 keeps the challenge card
  // shut and 11 opens it.
  for (const int conductorLevels : {10, 11}) {
    Prefs::setInt("unlockLevelsCTM", conductorLevels);
    // Set again before each load, because the menu empties this key once it has read it.
    Prefs::setString("menupanel", "nexttomenu");
    game().load(kMenuId);
    waitFor("career");
    EXPECT_EQ(Player::canTap("challenge"), conductorLevels == 11);
  }
}

// For career the first round finds Level1 open, Level2 shut and a video offered for 2 but not for
// 1 or 3. After the video Level2 opens, and the second round repeats this for level 3.
TEST_F(MenuTest, AVideoOpensTheNextLevelOfEveryKindOfList) {
  Prefs::setInt("allmodesunlock", 1);
  bootToMenu("Accept");
  menu_route::openModes(player());
  for (const auto& [mode, firstLocked] :
       {std::pair{"career", 2}, {"crane", 2}, {"manager", 3}, {"conductor", 3}, {"traffic", 2}, {"track", 3}}) {
    menu_route::openLevelList(player(), mode);
    for (const int level : {firstLocked, firstLocked + 1}) {
      SCOPED_TRACE(fmt::format("{} {}", mode, level));
      EXPECT_TRUE(Player::canTap(fmt::format("Level{}", level - 1)));
      EXPECT_FALSE(Player::canTap(fmt::format("Level{}", level)));
      EXPECT_FALSE(Player::canTap(fmt::format("Unlock{}", level - 1)));
      EXPECT_FALSE(Player::canTap(fmt::format("Unlock{}", level + 1)));
      player().tap(fmt::format("Unlock{}", level));
      watchVideo("WatchBtn");
      EXPECT_TRUE(Player::canTap(fmt::format("Level{}", level)));
    }
    tap("BackBtn");
  }
  // These videos pay with a level, so the purse must not have grown.
  EXPECT_EQ(coins(), 1000);

  // Calls the handlers directly, as the list offers no video for a level that is already open. A
  // reward for level 7 must not pull the stored progress back from 9.
  Prefs::setInt("unlockLevels", 9);
  menu().RewardUnlockTrainmngrlevels_click(7);
  menu().GiveReward();
  EXPECT_EQ(Prefs::getInt("unlockLevels"), 9);
}

TEST_F(MenuTest, EveryCardLeadsToItsOwnLevelsUnderItsOwnCaption) {
  // The defaults describe the plain case, in which the mode's own key is the common one and holds
  // the id. Value is initialised from id, so id must stay declared before it.
  struct Route {
    const char* mode;
    const char* caption;
    int number;
    int id;
    const char* key = "playlevelnum";
    int value = id;
    bool inPortrait = false;
  };
  for (const Route& route :
       std::initializer_list<Route>{{"career", "Career", 13, 22},
                                    {"challenge", "Challenging", 8, 9},
                                    {"cargo", "Cargo Levels", 7, 29},
                                    {"racing", "Racing", 6, 35},
                                    {"forklift", "Cargo Load", 6, 41},
                                    {"crane", "Crane", 12, 58},
                                    {"manager", "Train Manager", 20, 42, "Currentlevel", 19},
                                    {"traffic", "traffic Manager", 15, 59, "CurrentLevelTrafficManager", 15},
                                    {"conductor", "Conductor", 17, 116, "Currentlevelconductor", 133},
                                    {"track", "Train In Control", 40, 75, "LevelLoadDB", 115, true}}) {
    SCOPED_TRACE(route.mode);
    restart();
    menu_route::unlockEverything();
    Prefs::setString("menupanel", "nexttomenu");
    game().load(kMenuId);
    menu_route::openLevelList(player(), route.mode);
    EXPECT_NE(menu().Loadingtxt->text.find(route.caption), std::string::npos);
    menu_route::tapLevel(player(), route.number);
    EXPECT_EQ(Prefs::getInt("playlevelnum"), route.id);
    EXPECT_EQ(Prefs::getInt(route.key), route.value);
    EXPECT_EQ(Screen::isPortrait(), route.inPortrait);
    EXPECT_EQ(Sceneloader::IsLoading(), !route.inPortrait);
  }
}

// The tile puzzle runs in portrait and has its own sound object, so leaving it must undo both. The
// load is finished explicitly before the menu's button is awaited.
TEST_F(MenuTest, ComingBackFromTheTilePuzzleTurnsTheScreenAndEndsItsMusic) {
  menu_route::unlockEverything();
  game().load(kMenuId);
  menu_route::enterLevel(player(), "tiles");
  player().wait(1);
  ASSERT_TRUE(Screen::isPortrait() && tiles::Des2dObjjj::_instance);
  tap("BackBtn");
  game().finishLoading();
  waitFor("CharacterBtn");
  EXPECT_FALSE(Screen::isPortrait());
  EXPECT_FALSE(tiles::Des2dObjjj::_instance);
}

// Seeds values outside the lists, which must lead to the first train and the first driver. Three
// steps back from entry 0 must end at entry 3, which fits a ring of six: 5, 4, 3.
TEST_F(MenuTest, OddSavedValuesFallBackToTheFirstEntryAndTheCareersExpressIsOwned) {
  Prefs::setInt("SelectTrain", 17);
  Prefs::setInt("SelectDriver", -4);
  Prefs::setInt("latestselectcolor0", 99);
  Prefs::setInt("Train3", 1);
  Prefs::setString("menupanel", "backtomenu");
  game().load(kMenuId);
  waitFor("SelectBtn");
  EXPECT_EQ(Prefs::getString("menupanel"), "");
  EXPECT_TRUE(Player::sees("City Commuter"));
  for (int train = 0; train < 3; ++train) turnCarousel("PreviousTrainBtn");
  tap("SelectBtn");
  EXPECT_EQ(Prefs::getInt("SelectTrain"), 3);
  tap("DriverBtn");
  waitFor("SelectDriverBtn");
  EXPECT_TRUE(Player::sees("Arthur"));
  tap("BackBtn");
  waitFor("NextTrainBtn");
}

// Neither the back key nor QuitBtn may quit by itself; each just raises the question. StayBtn has
// to be dismissed first, so that QuitBtn proves the second way in.
TEST_F(MenuTest, TheBackKeyAsksBeforeQuitting) {
  game().load(kMenuId);
  player().holdKey(Key::Escape, 2.6f);
  player().tap("StayBtn");
  player().tap("QuitBtn");
  EXPECT_FALSE(Device::isQuitting());
  player().tap("ConfirmQuit");
  EXPECT_TRUE(Device::isQuitting());
}

}  // namespace
}  // namespace lumbreck
