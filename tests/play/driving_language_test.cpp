#include <fmt/ranges.h>

#include <set>

#include "engine/storage/prefs.h"
#include "game/levels/level_ids.h"
#include "play/play_test.h"
#include "playtest/bots/cab.h"

namespace lumbreck {
namespace {

/// The frames between two looks at the screen.
constexpr int kFramesBetweenLooks = 15;

class DrivingLanguageTest : public PlayTest {
 protected:
  DrivingLanguageTest() { Prefs::setInt("LanguageSet", 1); }

  /// Looks at every text on the screen now and then, from now on.
  void keepLooking() {
    game().afterFrame = [this] {
      if (++frames_ % kFramesBetweenLooks != 0) return;
      for (std::string& fault : textFaultsShown()) faults.insert(std::move(fault));
    };
  }

  std::set<std::string> faults;

 private:
  int frames_ = 0;
};

/// The first level of each mode teaches it, so it shows the most texts.
TEST_F(DrivingLanguageTest, AWonLevelOfEachModeShowsOnlyChinese) {
  for (const LevelRange& mode : {kCareerLevels, kCargoLevels, kRacingLevels, kForkliftLevels, kCraneLevels}) {
    enterLevel(player(), mode.first);
    keepLooking();
    solveCurrentLevel(player());
    player().wait(3);
  }
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_F(DrivingLanguageTest, TheReasonForALossIsInChinese) {
  enterLevel(player(), kChallengeLevels.first);
  keepLooking();
  player().tapWhenShown("StartBtn");
  Cab cab(player());
  const auto rushOn = [&] {
    cab.answerPrompts();
    cab.selectBand(5);
    return outcome() != Outcome::None;
  };
  player().waitFor("an outcome", rushOn, 400);
  player().wait(3);
  EXPECT_EQ(outcome(), Outcome::Lost);
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace lumbreck
