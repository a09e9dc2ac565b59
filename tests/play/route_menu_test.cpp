/*
 * Walks through the route menu by its buttons and checks which routes can be driven, what is said
 * about them and which settings last. The tests change saved values and then call open() again,
 * which loads the menu scene anew so that it takes them up.
 */
#include "content/scenes/menu/menu_scene.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

class RouteMenuTest : public PlayTest {
 protected:
  void open() {
    Sceneloader::LoadScene(kRouteMenuSceneName);
    game().finishLoading();
    player().wait(0.2f);
  }
  void tap(std::initializer_list<const char*> controls) {
    for (const char* control : controls) player().tapWhenShown(control);
  }
};

TEST_F(RouteMenuTest, DescribesAndLoadsOnlyOpenRoutes) {
  open();
  tap({"PlayBtn", "EasyBtn", "Route10"});
  // Route 10 is still locked, so it must not offer the drive button.
  EXPECT_FALSE(Player::canTap("DriveBtn"));
  tap({"BackBtn", "ChallengeBtn", "Route16"});
  EXPECT_TRUE(Player::sees("from Camellia Railway Station"));
  tap({"BackBtn", "Route16"});

  // With these two values the menu opens on the newly unlocked route without further taps, and
  // driving it loads level 10.
  Prefs::setInt("Next", 9);
  Prefs::setInt("UnlockedLevel10", 1);
  open();
  EXPECT_TRUE(Player::sees("from Olympic Park to Chatswood"));
  tap({"DriveBtn"});
  game().finishLoading();
  EXPECT_EQ(LevelIdentity::CurrentId(), 10);
}

TEST_F(RouteMenuTest, TakesTheDevicesLanguageOnceAndKeepsItsSettings) {
  // Set before the first open(), when no language has been chosen yet.
  Device::profile().language = "zh";
  Prefs::setString("Sound Status", "False");
  open();
  tap({"PlayBtn", "EasyBtn", "Route1"});
  EXPECT_TRUE(Player::sees("从 Cambelltown 至"));

  open();
  tap({"SettingsBtn", "VibrationTab", "Off", "LanguageTab", "English"});
  open();
  // The device still reports Chinese, but the choice of English must survive the next opening, and
  // the sound setting must be left as it was.
  EXPECT_EQ(Prefs::getInt("LanguageSet"), 0);
  EXPECT_EQ(Prefs::getString("Sound Status"), "False");
  EXPECT_EQ(Prefs::getString("Vibration"), "False");
  tap({"HomeBtn"});
  game().finishLoading();
  EXPECT_EQ(LevelIdentity::CurrentId(), kMenuId);
}

}  // namespace
}  // namespace lumbreck
