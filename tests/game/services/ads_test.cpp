/*
 * Runs AdsCallerManager over two house ad kits and checks what is requested, shown, counted and
 * paid. Both kits report to one list, so the order of requests across them can be compared, and
 * their unit names tell them apart by the prefix. Consent, preferences and the device's connection
 * act as gates that the fixture opens and single tests shut. Showing is judged by the screen after
 * some seconds, as covers, loads and rewards all take time.
 */
#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_ids.h"
#include "game/services/ads_caller_manager.h"
#include "game/services/start_up/ump_managerz.h"
#include "kits/ads/house/house_banner.h"
#include "kits/ads/house/house_kits.h"
#include "kits/ads/house/house_screen.h"
#include "kits/analytics/file_analytics_kit.h"
#include "kits/consent/local_consent_kit.h"
#include "support/engine_test.h"

namespace lumbreck {
namespace {

using Units = std::vector<std::string>;

/// The manager over the two house kits, whose loads are recorded and can be made to fail by unit.
class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    Resources::add<HouseCard>("HouseAds/Tip", [] { return std::make_shared<HouseCard>(); });
    MobileAdsKit::use(mobileAds);
    MediationKit::use(mediation);
    // Both kits use the same function: it notes the unit and lets the load fail if the unit is in
    // unfilled. Tests can change that set at any time, for the loads that follow.
    mobileAds->supply.fills = mediation->supply.fills = [this](const std::string& unit) {
      requested.push_back(unit);
      return !unfilled.contains(unit);
    };
    // Ads need all three of these settings, so a test that shuts one sees its effect alone.
    LocalConsentKit::remember(LocalConsentKit::Answer::Accepted);
    UmpManagerz::AdsInitialized = true;
    Prefs::setInt("enableads", 1);
  }

  void start(float seconds = 5) {
    // The object stays inactive until units and panels are set, because the manager starts loading
    // once it wakes. The default 5 seconds let the first ads arrive.
    SceneObject& object = SceneObject::createInactive("Ads");
    ads = object.add<AdsCallerManager>();
    ads->units = ServiceSettings::current().adUnits;
    ads->adsCanvas = object.addInactiveChild("Canvas");
    ads->interstitialAdPanel = ads->adsCanvas->addInactiveChild("Cover");
    ads->VideoNotAvailblePanel = ads->adsCanvas->addInactiveChild("Notice");
    ads->appOpenBlackPanel = ads->adsCanvas->addInactiveChild("Black");
    object.setActive(true);
    runSeconds(seconds);
  }

  void enterMenu() {
    // A scene is loaded by its index, so one must be registered for each number up to the menu's.
    for (int index = 0; index <= kMenuId; ++index) Scenes::add({"Scene" + std::to_string(index), [] {}});
    Scenes::load(kMenuId);
    runFrames(5);
  }

  /// Whether an ad is up after that long; it is then closed.
  bool watch(float seconds = 2) {
    runSeconds(seconds);
    if (!HouseScreen::isShown()) return false;
    Scenes::findByName("CloseAdBtn")->get<ui::Button>()->onClick();
    runFrames();
    return true;
  }

  // The cover stays up for about 1.5 seconds before the ad, so the default wait of 2 is enough. An
  // ad that did show is closed again, which also starts whatever follows a closing.
  bool interstitialShows() {
    withAds(&AdsCallerManager::ShowInterstitial);
    return watch();
  }

  bool appOpenShowsOnReturn() {
    engine->setInBackground(true);
    engine->setInBackground(false);
    return watch(1.2f);
  }

  // Keeps the order of the requests and matches any part of the name, so it selects by format as
  // well as by kit.
  Units requestsFor(std::string_view format) const {
    Units units = requested;
    std::erase_if(units, [format](const std::string& unit) { return unit.find(format) == std::string::npos; });
    return units;
  }

  static std::vector<Rect> bannersOnScreen() {
    std::vector<Rect> rects;
    for (const Ref<HouseBanner>& banner : Scenes::findAll<HouseBanner>()) {
      if (banner->isOnScreen()) rects.push_back(banner->screenRect());
    }
    return rects;
  }

  static bool recorded(std::string_view text) {
    // A file that does not exist yet counts as empty.
    return readFile(savedDataPath(FileAnalyticsKit::kFileName)).value_or("").find(text) != std::string::npos;
  }

  std::shared_ptr<HouseMobileAdsKit> mobileAds = std::make_shared<HouseMobileAdsKit>();
  std::shared_ptr<HouseMediationKit> mediation = std::make_shared<HouseMediationKit>();
  std::set<std::string> unfilled;
  Units requested;
  Ref<AdsCallerManager> ads;
};

TEST_F(AdsTest, WithoutConsentNothingIsRequestedAndOnlyTheNoticeShows) {
  withAds(&AdsCallerManager::ShowInterstitial);  // there is no manager yet
  UmpManagerz::AdsInitialized = false;
  start();
  // These go straight to the manager, past withAds, so it has to check the consent itself.
  preloadPauseInterstitial();
  ads->ShowInterstitial();
  ads->ShowAppOpenAd();
  ads->ShowSmallBanner();
  EXPECT_FALSE(ads->adsCanvas->isActive());

  withAds(&AdsCallerManager::ShowRewardedAd, 0);
  // The notice stays for 3 seconds and then takes the whole canvas with it.
  runSeconds(2.9f);
  EXPECT_TRUE(ads->VideoNotAvailblePanel->isActive());
  runSeconds(0.2f);
  EXPECT_FALSE(ads->adsCanvas->isActive());
  EXPECT_EQ(requested, Units{});
}

TEST_F(AdsTest, AnInterstitialFollowsItsCoverHoldsTheGameAndIsCountedInGameTime) {
  start();
  ads->ShowInterstitial();
  runSeconds(1.4f);
  EXPECT_TRUE(ads->interstitialAdPanel->isActive());
  EXPECT_FALSE(HouseScreen::isShown());
  runSeconds(0.2f);
  // While the ad is up game time stands still, although frames go on.
  const double shownAt = Time::now();
  runSeconds(1);
  EXPECT_EQ(Time::now(), shownAt);

  // This is the state a pause menu would set while the ad is open. Closing it must give the sound
  // back, but the count waits in game time and so stays at 0 until the scale is 1 again.
  Time::setScale(0);
  Audio::setListenerPaused(true);
  ASSERT_TRUE(watch());
  EXPECT_FALSE(ads->adsCanvas->isActive());
  runSeconds(2.2f);
  EXPECT_FALSE(Audio::isListenerPaused());
  EXPECT_EQ(Prefs::getInt("UserInterAdsWatched"), 0);

  Time::setScale(1);
  runSeconds(2.1f);
  EXPECT_TRUE(recorded("Ads_Interstital_Watched_1"));
}

TEST_F(AdsTest, EachGateStopsInterstitials) {
  start();
  const std::function<void(bool)> gates[] = {[](bool shut) { Prefs::setInt("enableads", shut ? 0 : 1); },
                                             [](bool shut) { Prefs::setInt("LowerDvc", shut ? 1 : 0); },
                                             [](bool shut) { Device::profile().online = !shut; }};
  // Each gate is shut alone and opened again. The last check shows that an ad was ready all along,
  // so it was the gates that stopped it.
  for (const auto& setShut : gates) {
    setShut(true);
    EXPECT_FALSE(interstitialShows());
    setShut(false);
  }
  EXPECT_TRUE(interstitialShows());
}

TEST_F(AdsTest, TheInterstitialThatLoadedLastIsShownAndOnlyMediationReportsRevenue) {
  start();
  // The start has already loaded an ad from mediation. This one from the other kit is newer and
  // therefore shown first, and it records no ad_impression.
  preloadPauseInterstitial();
  runSeconds(1);
  EXPECT_TRUE(interstitialShows());
  EXPECT_FALSE(recorded("ad_impression"));

  runSeconds(3);  // outside the menu, its closing loads a mediation one
  EXPECT_TRUE(interstitialShows());
  EXPECT_TRUE(recorded(R"("ad_unit_name":"mediation/interstitial","ad_format":"interstitial","value":0.0)"));
}

TEST_F(AdsTest, FailingLoadsAlternateUntilMediationHasFailedThreeTimes) {
  Prefs::setInt("Russia", 1);
  unfilled = {"mediation/interstitial", "mobile/interstitial", "mediation/rewarded", "mobile/rewarded"};
  start(30);
  for (const std::string format : {"interstitial", "rewarded"}) {
    const std::string first = "mediation/" + format;
    const std::string second = "mobile/" + format;
    // After a failure the other kit is tried in turn. The third failure of mediation, the fifth
    // request, ends the series, so an unlucky player does not cause endless loads.
    EXPECT_EQ(requestsFor(format), (Units{first, second, first, second, first}));
  }
  EXPECT_FALSE(interstitialShows());
  EXPECT_FALSE(ads->adsCanvas->isActive());

  // The mobile unit still fails, so the ad below has to come from mediation. Giving up earlier
  // does not prevent a new attempt on request.
  unfilled.erase("mediation/interstitial");
  ads->LoadInterstitialAdAdmob();
  runSeconds(4);
  EXPECT_TRUE(interstitialShows());
}

TEST_F(AdsTest, AMediationAdThatFailsToShowHandsOverToTheOtherKit) {
  mediation->supply.shows = false;
  start();
  ads->ShowInterstitial();
  EXPECT_FALSE(watch(2));
  // The failure is noticed when the ad should appear, and the second ad needs its own time, about
  // 4 seconds from the call in all.
  EXPECT_TRUE(watch(2.2f));
}

TEST_F(AdsTest, AKitThatThrowsNeitherFaultsNorLeavesTheCoverUp) {
  struct BrokenKit : HouseMediationKit {
    void show(AdFormat, const std::string&) override { throw std::runtime_error("broken"); }
  };
  MediationKit::use(std::make_shared<BrokenKit>());
  start();
  EXPECT_FALSE(interstitialShows());
  // The exception is thrown after the cover went up, so the manager has to take it down while
  // handling it. A cover left in place would block the game.
  EXPECT_FALSE(ads->adsCanvas->isActive());
  EXPECT_TRUE(logged("Exception:broken"));
  ads->ShowRewardedAd(0);
  EXPECT_TRUE(ads->VideoNotAvailblePanel->isActive());
}

TEST_F(AdsTest, ARewardIsPaidOnceAfterThreeSecondsByEitherKitAndExcusesOneInterstitial) {
  enterMenu();
  start();
  int paid = 0;
  AdsCallerManager::rewardInMenu->subscribe(ads, [&paid] { ++paid; });
  // The same ad pays out differently by scene. In the menu only the menu's event may fire.
  AdsCallerManager::rewardInCharacterScene->subscribe(ads, [] { FAIL(); });
  for (const int expected : {1, 2}) {
    ads->ShowRewardedAd(0);
    runSeconds(2.9f);
    EXPECT_EQ(paid, expected - 1);
    // Set while the first ad is open, so that the next load fails at mediation and the second
    // round pays through the other kit.
    unfilled = {"mediation/rewarded"};
    EXPECT_TRUE(watch(0.3f));
    EXPECT_EQ(paid, expected);
    runSeconds(4);
  }
  EXPECT_EQ(requestsFor("rewarded").back(), "mobile/rewarded");
  // Two rewards leave 1 here, not 2: it is a mark that excuses a single interstitial, not a count.
  EXPECT_EQ(Prefs::getInt("RewardWacthed"), 1);
  EXPECT_TRUE(recorded("Ads_Reward_Watched_2"));

  // With tilePuzzle set the interstitial shows anyway and the mark remains, so the first ordinary
  // one after it is skipped and the second shows.
  AdsCallerManager::tilePuzzle = ads;
  EXPECT_TRUE(interstitialShows());
  AdsCallerManager::tilePuzzle = nullptr;
  runSeconds(3);
  EXPECT_FALSE(interstitialShows());
  EXPECT_TRUE(interstitialShows());
}

TEST_F(AdsTest, BannersFallThroughTheirChainsAndStartHidden) {
  unfilled = {"mobile/top-high", "mobile/top", "mobile/small-high"};
  start(0.1f);
  // Asked for while its loads are still running, the banner must not pop up by itself later. It
  // has to be asked for again, as below.
  ads->ShowAdaptiveBanner();
  runSeconds(6);
  EXPECT_EQ(requestsFor("top"), (Units{"mobile/top-high", "mobile/top", "mediation/top"}));
  EXPECT_EQ(requestsFor("small"), (Units{"mobile/small-high", "mobile/small"}));
  EXPECT_TRUE(bannersOnScreen().empty());

  ads->ShowAdaptiveBanner();
  ads->ShowSmallBanner();
  runSeconds(1);
  const std::vector<Rect> banners = bannersOnScreen();
  ASSERT_EQ(banners.size(), 2U);
  EXPECT_GT(banners[0].min.x, 900);  // mediation's is at the top right
  EXPECT_EQ(banners[1].size(), Vec2(320, 50));

  requested.clear();
  ads->RequestAdaptiveBanner();
  // No time has passed, so this is the first request alone. It starts at the plain unit and leaves
  // out the high one.
  EXPECT_EQ(requested, Units{"mobile/top"});
}

TEST_F(AdsTest, ABannerWantedWhileOfflineComesBackAfterTheNextAd) {
  start();
  Device::profile().online = false;
  ads->ShowSmallBanner();
  Device::profile().online = true;
  ASSERT_TRUE(interstitialShows());
  // The wish is remembered, but the banner returns only some time after the ad has closed, not at
  // once.
  EXPECT_TRUE(bannersOnScreen().empty());
  runSeconds(2.3f);
  EXPECT_EQ(bannersOnScreen().size(), 1U);
}

TEST_F(AdsTest, AnAppOpenAdGreetsAReturnButNotAfterAnotherAdNorWhenStaleNorInTheMenu) {
  start();
  ASSERT_TRUE(interstitialShows());
  // Closing an ad may look like a return to the game, so no second ad may follow right away. Two
  // seconds later one may.
  EXPECT_FALSE(appOpenShowsOnReturn());
  runSeconds(2);
  EXPECT_TRUE(appOpenShowsOnReturn());
  EXPECT_FALSE(ads->adsCanvas->isActive());

  runSeconds(3);
  EXPECT_TRUE(recorded("Ads_Appopen_Watched_1"));
  EXPECT_FALSE(appOpenShowsOnReturn());  // this one only loads the next
  // One frame of four hours makes the loaded ad stale. The return then shows nothing but loads a
  // fresh one.
  engine->runFrame(4 * 60 * 60);
  EXPECT_FALSE(appOpenShowsOnReturn());
  // An ad is ready, so if none shows in the menu it is the scene that stops it.
  EXPECT_TRUE(ads->IsAppOpenAdAvailable());

  enterMenu();
  EXPECT_FALSE(appOpenShowsOnReturn());
}

TEST_F(AdsTest, TheCountryFlagPutsEverythingOnMediation) {
  Prefs::setInt("Russia", 1);
  start();
  EXPECT_EQ(requestsFor("mobile"), Units{});
  ads->ShowSmallBanner();
  EXPECT_TRUE(appOpenShowsOnReturn());
  runSeconds(1);
  ASSERT_EQ(bannersOnScreen().size(), 1U);
  // The small banner keeps its size when mediation supplies it.
  EXPECT_EQ(bannersOnScreen()[0].size(), Vec2(320, 50));
}

TEST_F(AdsTest, WithdrawingConsentEndsAdsThatHadLoaded) {
  start();
  ads->ShowSmallBanner();
  LocalConsentKit::remember(LocalConsentKit::Answer::Declined);
  // Nor does a cover say that one is coming, as the quit panel's would.
  for (const auto show : {&AdsCallerManager::ShowInterstitial, &AdsCallerManager::ShowInterstitialAdAdmob}) {
    ((*ads).*show)();
    // A cover normally stands for about 1.5 seconds before its ad, so after half a second it would
    // still be seen.
    runSeconds(0.5f);
    EXPECT_FALSE(ads->adsCanvas->isActive());
  }
  EXPECT_FALSE(interstitialShows());
  // The banner that was already up has to disappear as well, not just future ones.
  EXPECT_TRUE(bannersOnScreen().empty());
}

}  // namespace
}  // namespace lumbreck
