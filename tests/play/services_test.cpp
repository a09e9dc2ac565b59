// The services in the running game, from the splash on.

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/services/service_settings.h"
#include "kits/ads/board_kit.h"
#include "kits/ads/house/house_banner.h"
#include "kits/consent/local_consent_kit.h"
#include "play/play_test.h"

namespace lumbreck {
namespace {

class ServicesInPlayTest : public PlayTest {
 protected:
  /// Whether any advertisement shows while the first career level is won and started again.
  struct Sightings {
    bool board = false;
    bool banner = false;
    bool interstitial = false;
  };

  Sightings driveAndRestart() {
    Sightings seen;
    // Load first, then hook into the frames: every 60th frame is sampled while the level is solved
    // and restarted, so something that shows only briefly between two samples can go unseen.
    game().load(kCareerLevels.first);
    int frame = 0;
    game().afterFrame = [&] {
      if (++frame % 60 == 0) look(seen);
    };
    solveCurrentLevel(player());
    player().tapWhenShown("RESTART");
    // An interstitial is known by its close button, which gets up to 5 seconds to appear after the
    // restart.
    seen.interstitial = game().waitUntil([] { return Player::canTap("CloseAdBtn"); }, 5);
    // The hook holds references to the locals seen and frame, so it has to go before they do.
    game().afterFrame = {};
    return seen;
  }

  static void look(Sightings& seen) {
    // Sightings only accumulate: a board seen in one sample still counts when it is gone in the
    // next.
    for (const Ref<AdBoard>& board : Scenes::findAll<AdBoard>()) seen.board |= board->showsAdvertisement();
    for (const Ref<HouseBanner>& banner : Scenes::findAll<HouseBanner>()) seen.banner |= banner->isOnScreen();
  }
};

TEST_F(ServicesInPlayTest, TheFormIsShownOnceAndAcceptingBringsBoardsBannersAndAnInterstitial) {
  bootToMenu("Accept");
  // Preferences survive this restart, so the second start finds the form already answered.
  restart();
  bootToMenu("a form that must not come back");
  const Sightings seen = driveAndRestart();
  EXPECT_TRUE(seen.board);
  EXPECT_TRUE(seen.banner);
  ASSERT_TRUE(seen.interstitial);
  player().tap("Close");
  player().tapWhenShown("StartBtn");
}

TEST_F(ServicesInPlayTest, ARewardedCardPaysAThousandCoinsInTheMenu) {
  bootToMenu("Accept");
  player().tapWhenShown("Close");  // the app-open card
  // The balance is read after the first card is closed, so that only the rewarded card can account
  // for the difference.
  const int coins = Prefs::getInt("ScoreDB");
  player().tapWhenShown("FreeCoinsBtn");
  player().wait(2.5f);
  // The card cannot be closed yet after 2.5 seconds. The tap that follows waits for the button,
  // and the coins are counted once it has been tapped.
  EXPECT_FALSE(Player::canTap("Close"));
  player().tapWhenShown("Close");
  EXPECT_EQ(Prefs::getInt("ScoreDB"), coins + 1000);
}

TEST_F(ServicesInPlayTest, TheManagementModesShowTheTopBanner) {
  bootToMenu("Accept");
  player().tapWhenShown("Close");  // the app-open card
  for (const int id : {kTrainManagerId, kTrafficHostId}) {
    game().load(id);
    player().tapWhenShown("StartBtn");
    player().wait(2);
    // Fresh for each scene, or a banner seen in the first would let the second pass without one.
    Sightings seen;
    look(seen);
    EXPECT_TRUE(seen.banner) << "scene " << id;
  }
}

TEST_F(ServicesInPlayTest, AfterDecliningNoAdvertisementIsShown) {
  bootToMenu("Decline");
  const Sightings seen = driveAndRestart();
  EXPECT_FALSE(seen.board || seen.banner || seen.interstitial);
}

TEST_F(ServicesInPlayTest, AnOfflineDeviceAndAKitThatNeverAnswersBothReachTheMenu) {
  const auto silent = std::make_shared<LocalConsentKit>();
  // With an endless update the kit gives no answer, so the menu can only be reached by giving up
  // on it, and the log line tells that this happened.
  silent->updateSeconds = kInfinity;
  ConsentKit::use(silent);
  bootToMenu();
  EXPECT_TRUE(logged("Timed Out: True"));

  // The options are set before the restart, so that the new run starts without a network and meets
  // the update error instead of the timeout.
  options.offline = true;
  restart();
  bootToMenu();
  EXPECT_TRUE(logged("[UMP] Update error"));
}

TEST_F(ServicesInPlayTest, TheShippedSettingsAreReadAndNameNoAddress) {
  const ServiceSettings& settings = ServiceSettings::current();
  EXPECT_NE(settings.adUnits.RewardedAdId, "");
  EXPECT_EQ(settings.configUrl + settings.geolocationHost + settings.storeHost + settings.storeLink, "");
}

TEST_F(ServicesInPlayTest, SettingsThatNameAGameToPromoteGiveThePausePanelALinkToIt) {
  // This is a reference to the settings in use, not a copy, so the changes are in force when the
  // level is loaded below.
  ServiceSettings& settings = ServiceSettings::current();
  settings.storeHost = "https://store.example";
  settings.firstPromotedGame = "org.example.ferries";
  std::vector<std::string> opened;
  // Takes the place of the device's own way of opening links: the link is noted, nothing is
  // opened, and the caller is told that it worked.
  Device::profile().openLink = [&opened](const std::string& link) {
    opened.push_back(link);
    return true;
  };
  game().load(kChallengeLevels.first);
  player().tap("StartBtn");
  player().wait(12);
  player().tap("PauseBtn");
  player().wait(1);
  player().tap("More games");
  // Comparing the whole list checks both the link, made of the host, a fixed path and the game's
  // id, and that one tap opens it just once.
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/store/apps/details?id=org.example.ferries"});
}

}  // namespace
}  // namespace lumbreck
