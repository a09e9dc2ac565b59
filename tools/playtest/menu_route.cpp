/*
 * Leads a player through the main menu by the names of its buttons. Nearly every step goes through
 * clearWayTo, which polls until a control can be tapped and meanwhile dismisses whatever is in
 * front of it. The steps build on one another: garage, modes, level list, level, and each relies
 * on the panel that the one before has left open. Leaving or reaching the menu is told by the
 * current level id.
 */
#include "playtest/menu_route.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/frontend/effects/timed_effects.h"
#include "game/frontend/menu/progress.h"
#include "game/levels/level_identity.h"

namespace lumbreck::menu_route {
namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kPatienceSeconds = 20;
constexpr int kLevelsOnPage = 15;

void waitToLeaveMenu(Player& player) {
  player.waitFor("the level", [] { return LevelIdentity::CurrentId() != kMenuId; });
  // The id only tells that the menu has been left; this lets the rest of the loading finish before
  // anyone plays.
  player.game().finishLoading();
}

}  // namespace

void bootToMenu(Player& player, std::string_view consent) {
  const auto inMenu = [] { return LevelIdentity::CurrentId() == kMenuId; };
  player.game().boot();
  // Waits for either, because the form may not appear; then the menu is reached without an answer.
  player.waitFor("the consent form or the menu", [&] { return inMenu() || Player::canTap(consent); });
  if (!inMenu()) player.tap(consent);
  player.waitFor("the menu", inMenu);
  player.game().finishLoading();
}

void clearWayTo(Player& player, std::string_view control) {
  // Gives up after about 200 glances of 0.1 s. Only these waits count towards the limit, not the
  // time that the dismissing taps take.
  for (float waited = 0; !Player::canTap(control); waited += kGlanceSeconds) {
    if (waited > kPatienceSeconds) throw PlayError(fmt::format("\"{}\" never came within reach", control));
    for (const char* dismissal : {"Tap To Drive", "CloseAdBtn"}) {
      if (Player::canTap(dismissal)) player.tap(dismissal);
    }
    player.wait(kGlanceSeconds);
  }
}

void tap(Player& player, std::string_view control) {
  clearWayTo(player, control);
  player.tap(control);
}

void openGarage(Player& player) {
  tap(player, "PlayBtn");
  clearWayTo(player, "SelectBtn");
}

void openModes(Player& player) {
  openGarage(player);
  // Needs no clearing, since openGarage returns once this button is within reach.
  player.tap("SelectBtn");
  clearWayTo(player, "career");
}

void openLevelList(Player& player, std::string_view mode) {
  tap(player, mode);
  clearWayTo(player, "BackBtn");
  // A list without this animator is ready at once. Otherwise the hand stays active while the list
  // still moves, and a tap could miss its button.
  if (const Ref<ScrollbarAnimator> hint = Scenes::find<ScrollbarAnimator>()) {
    player.waitFor("the list to stop scrolling", [hint] { return !hint->handimage->isActive(); });
  }
}

void tapLevel(Player& player, int number) {
  // Level 15 needs 14 / 15 = 0 page turns, level 16 needs 1 and level 31 needs 2. The count starts
  // from the first page, so the list must not have been turned already.
  for (int page = 0; page < (number - 1) / kLevelsOnPage; ++page) tap(player, "NextPageBtn");
  tap(player, fmt::format("Level{}", number));
}

void chooseLevel(Player& player, int number) {
  tapLevel(player, number);
  waitToLeaveMenu(player);
}

void enterLevel(Player& player, std::string_view mode, int number) {
  openModes(player);
  // The number is ignored here, as this mode has no list to choose from.
  if (mode == "tiles") {
    tap(player, mode);
    return waitToLeaveMenu(player);
  }
  // The conductor's yard has its list behind a button on the conductor's.
  openLevelList(player, mode == "yard" ? "conductor" : mode);
  if (mode == "yard") tap(player, "YardBtn");
  chooseLevel(player, number);
}

void enterCharacterScene(Player& player) {
  tap(player, "CharacterBtn");
  waitToLeaveMenu(player);
}

void unlockEverything() {
  Prefs::setInt("firsttime", 1);
  Prefs::setInt("allmodesunlock", 1);
  // Runs over one span of ids, which relies on the challenge levels having the lowest and the
  // crane levels the highest.
  for (int id = kChallengeLevels.first; id <= kCraneLevels.last; ++id) progress::markCleared(id);
  for (const std::string_view counter :
       {progress::kManagerCounter, progress::kConductorCounter, progress::kTrafficCounter, progress::kTrackCounter}) {
    // One count serves four counters, so it has to be high enough for the longest of these modes.
    progress::raiseCounter(counter, kTrackPuzzleLevels.count());
  }
}

}  // namespace lumbreck::menu_route
