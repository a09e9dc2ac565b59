#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_spy.h"
#include "game/levels/prefab_level_catalog.h"
#include "play/play_test.h"
#include "playtest/menu_route.h"
#include "playtest/monkey/way_out.h"

namespace lumbreck {
namespace {

using Spoiler = void (*)(std::string_view key);

/// For any one key, some of these are of the wrong type and the others out of range.
constexpr std::array<Spoiler, 7> kSpoilers{
    [](std::string_view key) { Prefs::setInt(key, -1); },
    [](std::string_view key) { Prefs::setInt(key, INT_MAX); },
    [](std::string_view key) { Prefs::setFloat(key, 3e38f); },
    [](std::string_view key) { Prefs::setString(key, "{} %s \xff" + std::string(2000, 'W')); },
    [](std::string_view key) { Prefs::setInt(key, INT_MIN); },
    [](std::string_view key) { Prefs::setFloat(key, -3e38f); },
    [](std::string_view key) { Prefs::setInt(key, 1000); },
};

/// These scenes learn from a preference which level to play.
constexpr std::array kHostIds{kTrainManagerId, kTrafficHostId, kTrackPuzzleHostId, kConductorHostId};

class SpoiltPreferencesTest : public PlayTest {
 protected:
  /// Every key that the game reads on its way through the menu and to a win in each mode.
  void collectKeys() {
    spyOnPrefs([this](std::string_view key) { keys.emplace(key); });
    bootToMenu("AcceptBtn");
    openEveryList();
    for (const Mode& mode : modes()) {
      enterLevelOf(player(), mode, mode.levels.first);
      solveCurrentLevel(player());
    }
    spyOnPrefs({});
  }

  /// The game mends some values as it goes, so they are spoilt anew for each scene.
  void startEverything(const std::function<void(std::string_view)>& spoil, float playSeconds) {
    const auto spoilAll = [&] { std::ranges::for_each(keys, spoil); };
    spoilAll();
    restart();
    bootToMenu("AcceptBtn");
    findWayToMainPanel(player());
    openEveryList();
    for (const Mode& mode : modes()) {
      spoilAll();
      enterLevelOf(player(), mode, mode.levels.first);
      EXPECT_TRUE(mode.makeBot()->recognisesLevel()) << mode.name;
      playForAWhile(player(), playSeconds);
    }
    for (const int host : kHostIds) {
      if (!PrefabLevelCatalog::Instance()->Find(host)) continue;
      spoilAll();
      game().load(host);
      EXPECT_TRUE(botForCurrentLevel()) << host;
      playForAWhile(player(), playSeconds);
    }
  }

  std::set<std::string, std::less<>> keys;

 private:
  void openEveryList() {
    Prefs::setInt("UnlockedLevel12", 1);
    menu_route::openModes(player());
    for (const Mode& mode : modes()) {
      if (!Player::canTap(mode.name) || mode.name == "tiles") continue;
      menu_route::openLevelList(player(), mode.name);
      player().tap("BackBtn");
      menu_route::clearWayTo(player(), "career");
    }
  }
};

// --gtest_random_seed=N tries another mixture.
TEST_F(SpoiltPreferencesTest, TheMenuAndEveryModeStartWhateverTheKeysHold) {
  options.framesPerSecond = 30;
  restart();
  collectKeys();
  ASSERT_TRUE(keys.contains("ScoreDB") && keys.contains("UnlockedLevel11") && keys.contains("Sound Status"));

  for (std::size_t index = 0; index < 4; ++index) {
    SCOPED_TRACE(fmt::format("spoiler {}", index));
    startEverything(kSpoilers[index], 3);
  }
  // One bad value can hide another by switching its reader off. Winning adds to counters and scores.
  SCOPED_TRACE("a mixture");
  Random random(GTEST_FLAG_GET(random_seed));
  startEverything(
      [&random](std::string_view key) { random.chance(0.7f) ? random.pick(kSpoilers)(key) : Prefs::remove(key); }, 300);
}

}  // namespace
}  // namespace lumbreck
