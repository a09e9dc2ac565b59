// The three services that use the web, against a real server.
#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/services/github_config_loader.h"
#include "game/services/service_settings.h"
#include "game/services/start_up/app_update_checker.h"
#include "game/services/start_up/country_lookup.h"
#include "support/engine_test.h"
#include "support/https_server.h"

namespace lumbreck {
namespace {

// Each case calls begin first, then adds a component and waits for a visible effect of its
// request. The server belongs to the fixture and is reused when begin replaces the engine, so the
// tests look at the latest request.
class WebServicesTest : public EngineTest {
 protected:
  /// A fresh run whose settings all point at the server.
  void begin(const HttpsServer::Answer& answer, bool trusted = true) {
    // The engine is replaced before anything is configured, because stored keys, settings or trust
    // from an earlier case would change the outcome of the next one.
    engine.emplace();
    logLines.clear();
    server.answerWith(answer);
    if (trusted) server.trust();
    ServiceSettings::current().geolocationHost = server.address("/");
    ServiceSettings::current().storeHost = server.address();
  }

  /// Requests take wall-clock time, so this runs frames for as long as it needs to.
  void runUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 30'000;
    // With at least a millisecond of sleep per frame, a condition that stays false holds the test
    // for thirty seconds or more before it fails. The assertion then leaves this function but not
    // its caller.
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
      runFrames();
      ::usleep(1000);
    }
    ASSERT_TRUE(condition());
  }

  void addLoader() {
    // The object is created inactive so that the address is in place before the loader starts. The
    // blank in front and the newline behind it check that the loader trims the setting.
    SceneObject& object = SceneObject::createInactive("Config");
    object.add<GitHubConfigLoader>().configUrl = " " + server.address("/config.json\n");
    object.setActive(true);
  }

  /// Every ending but a document without the record rewrites the keys, which this sees by a marked one.
  void fetchConfiguration() {
    addLoader();
    // The mark is set after activation, so a value written while the loader was starting cannot
    // end the wait.
    Prefs::setInt("rectangle_banner", -1);
    runUntil([] { return Prefs::getInt("rectangle_banner") != -1; });
  }

  AppUpdateChecker& check(int timeoutSeconds = 30,
                          std::string storeLink = "https://store.example/details?x=1&id=org.example.trains") {
    // The fields are filled after the component is added but before runUntil runs the first frame.
    // The wait ends on either outcome, the game going on or the update buttons showing, and the
    // caller checks which one it was.
    SceneObject& object = SceneObject::create("Checker");
    auto& checker = object.add<AppUpdateChecker>();
    checker.playStoreLink = std::move(storeLink);
    checker.requestTimeoutSeconds = timeoutSeconds;
    checker.updatePanel = object.addInactiveChild("Panel");
    checker.updateButtonsContainer = checker.updatePanel->addChild("Buttons");
    proceeded = 0;
    checker.onProceedToGame.subscribe(checker, [this] { ++proceeded; });
    runUntil([&] { return proceeded > 0 || checker.updateButtonsContainer->isActive(); });
    return checker;
  }

  HttpsServer server;
  int proceeded = 0;
};

TEST_F(WebServicesTest, FetchedSwitchesReplaceTheDefaultsAndADuplicateLoaderLeavesThem) {
  begin({.body = R"({"android": {"enable_ads": 1, "extra_interstitial_ads": "110", "show_crash_report": 1}})"});
  fetchConfiguration();
  addLoader();
  runFrames(2);

  EXPECT_EQ(Prefs::getInt("enableads"), 1);
  // The record leaves this switch out. Reading 0 and not the fallback of -1 shows that the key was
  // written, and that a switch left out of a valid record counts as off.
  EXPECT_EQ(Prefs::getInt("ad_on_fail", -1), 0);
  EXPECT_EQ(Log::threshold(), LogLevel::Error);
  // The text "110" is read by position: indexes 0 and 1 are on and 2 is off, while -1 and 3 lie
  // outside it and must give false.
  for (const int index : {-1, 0, 1, 2, 3}) {
    EXPECT_EQ(GitHubConfigLoader::CanShowExtraInterstitial(index), index == 0 || index == 1) << index;
  }
  EXPECT_EQ(Scenes::findAll<GitHubConfigLoader>().size(), 1U);
}

TEST_F(WebServicesTest, EveryBadConfigurationEndsInTheDefaults) {
  // Valid but empty, this record would turn the switches off if it were accepted. Finding the
  // defaults therefore proves that the answer was refused, be it for its status, its certificate
  // or its size of just over one mebibyte.
  const std::string allOff = R"({"android": {}})";
  const std::pair<HttpsServer::Answer, bool> cases[] = {
      {{.body = allOff, .status = 500}, true},
      {{.body = allOff}, false},
      {{.body = allOff + std::string(1 << 20, ' ')}, true},
      {{.body = ""}, true},
      {{.body = "<html>"}, true},
      {{.body = R"({"android": {"enable_ads": 0, "ad_on_fail": "no"}})"}, true},
  };
  // In the last case enable_ads is a valid 0 and only ad_on_fail has the wrong type. Reading 1
  // afterwards shows that a record is taken as a whole or not at all.
  for (const auto& [answer, trusted] : cases) {
    begin(answer, trusted);
    fetchConfiguration();
    EXPECT_EQ(Prefs::getInt("enableads"), 1) << answer.body.substr(0, 60);
    EXPECT_EQ(Prefs::getString("extra_interstitial_ads"), "111111111");
    EXPECT_EQ(Prefs::getInt("show_gadsme_ads"), 12000);
  }
}

TEST_F(WebServicesTest, TheCountryIsLookedUpUntilItIsKnown) {
  // The flag is 1 for a match in any letter case and 2 for another country, a missing name or a
  // failed request. Broken JSON stores nothing and reads as 0, which is why the wait below also
  // accepts the log line.
  const std::pair<HttpsServer::Answer, int> cases[] = {
      {{.body = R"({"ip": 1, "countryName": "RUSSIAN Federation"})"}, 1},
      {{.body = R"({"countryName": "Peru"})"}, 2},
      {{.body = "{}"}, 2},
      {{.status = 404}, 2},
      {{.body = "{broken"}, 0},
  };
  for (const auto& [answer, flag] : cases) {
    begin(answer);
    SceneObject::create("Country").add<CountrySpecificConditions>();
    runUntil([this] { return Prefs::has("Russia") || logged("parse error"); });
    EXPECT_EQ(Prefs::getInt("Russia"), flag) << answer.body;
  }
  EXPECT_EQ(server.requests().back().target, "/api/json/");

  ServiceSettings::current().geolocationHost.clear();  // a lookup would now fail at once, and store 2
  Prefs::setInt("Russia", 1);
  SceneObject::create("Country").add<CountrySpecificConditions>();
  runFrames(3);
  EXPECT_EQ(Prefs::getInt("Russia"), 1);
}

TEST_F(WebServicesTest, ANewerVersionInAHugePageIsOfferedUntilCancelled) {
  // The version follows more than six million opening brackets, of which just the last three
  // belong to the match. The page must be read to its end, far beyond the size that is refused for
  // a configuration, and searched without choking on the repeated prefix.
  begin({.body = std::string(6 << 20, '[') + R"("999.1"]])"});
  std::string opened;
  Device::profile().openLink = [&opened](const std::string& link) {
    opened = link;
    return true;
  };
  AppUpdateChecker& checker = check();
  // The link supplies the application's identifier and its other parameters are dropped. The host
  // comes from the settings, which is how the request reaches the test server.
  EXPECT_EQ(server.requests().back().target, "/store/apps/details?id=org.example.trains&hl=en&gl=US");
  EXPECT_EQ(server.requests().back().language, "en-US,en;q=0.9");

  // Opening the store does not let the game go on, so the player can still cancel. Cancelling and
  // then closing must proceed once, not twice.
  checker.OnClickUpdateApp();
  EXPECT_EQ(opened, checker.playStoreLink);
  EXPECT_EQ(proceeded, 0);
  checker.OnClickCancelUpdate();
  checker.CloseUpdatePanel();
  EXPECT_EQ(proceeded, 1);
  EXPECT_FALSE(checker.updatePanel->isActive());
}

TEST_F(WebServicesTest, AnythingButANewerVersionLetsTheGameGoOn) {
  const std::pair<HttpsServer::Answer, const char*> cases[] = {
      {{.body = "softwareVersion>" + std::string(Device::appVersion())}, "already up to date"},
      {{.body = "nothing here"}, "No version found"},
      {{.status = 503}, "request failed"},
      {{.never = true}, "request failed"},
  };
  for (const auto& [answer, line] : cases) {
    begin(answer);
    // A server that never answers gets a one-second limit. Thirty seconds would compete with the
    // limit of runUntil itself.
    check(answer.never ? 1 : 30);
    EXPECT_EQ(proceeded, 1) << line;
    EXPECT_TRUE(logged(line)) << line;
  }
}

TEST_F(WebServicesTest, AStoreLinkLeftEmptyIsNoCauseForAlarm) {
  begin({});
  std::vector<std::pair<LogLevel, std::string>> lines;
  // This listener keeps the level of each line, which the check for warnings needs. An empty link
  // must send no request and be mentioned exactly once, below warning level.
  Log::setListener([&lines](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  check(30, "");
  EXPECT_EQ(proceeded, 1);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.first >= LogLevel::Warning; }), 0);
  EXPECT_EQ(std::ranges::count_if(lines,
                                  [](const auto& line) { return line.second.find("store link") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace lumbreck
