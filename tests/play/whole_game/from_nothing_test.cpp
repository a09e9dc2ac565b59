#include <fmt/core.h>

#include "play/play_test.h"
#include "playtest/menu_route.h"
#include "playtest/monkey/way_out.h"

namespace lumbreck {
namespace {

/// The third career level opens every mode but the challenge, which wants nine levels each of two others.
int winsNeededIn(std::string_view mode) {
  if (mode == "career") return 3;
  return mode == "manager" || mode == "conductor" ? 9 : 1;
}

class FromNothingTest : public PlayTest {
 protected:
  /// From the main panel and back to it.
  void win(std::string_view mode) {
    for (int number = 1; number <= winsNeededIn(mode); ++number) {
      SCOPED_TRACE(fmt::format("{} {}", mode, number));
      ASSERT_NO_THROW(enterAndWin(mode, number));
    }
  }

 private:
  void enterAndWin(std::string_view mode, int number) {
    menu_route::enterLevel(player(), mode, number);
    if (mode == "tiles") {
      for (const char* control : {"PlayBtn", "Level Pack 1", "Level 1"}) menu_route::tap(player(), control);
    }
    player().waitFor("the level", [mode] { return modeNamed(mode).makeBot()->recognisesLevel(); });
    game().finishLoading();
    solveCurrentLevel(player());
    findWayToMainPanel(player());
  }
};

// With advertisements declined there is no rewarded card to lean on.
TEST_F(FromNothingTest, ANewPlayerEarnsTheirWayIntoEveryModeAndWinsInEach) {
  bootToMenu("Decline");
  win("career");
  for (const Mode& mode : modes()) {
    if (mode.name != "career" && mode.name != "challenge" && mode.name != "character") win(mode.name);
  }
  win("challenge");
}

}  // namespace
}  // namespace lumbreck
