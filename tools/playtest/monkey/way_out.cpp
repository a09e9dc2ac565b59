#include "playtest/monkey/way_out.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/game_time.h"
#include "game/levels/level_identity.h"
#include "game/levels/sceneloader.h"
#include "playtest/bot.h"
#include "playtest/monkey/live_controls.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

/// Longer than any stretch in which the game takes the controls away.
constexpr double kPatienceSeconds = 120;
constexpr float kReactionSeconds = 0.5f;
/// A control that sounds like a way out is tried this many times as often as any other.
constexpr int kLikelyPreference = 6;

bool isOnMainPanel() {
  return LevelIdentity::CurrentId() == kMenuId && !Sceneloader::IsLoading() && Player::canTap("PlayBtn");
}

class Search {
 public:
  explicit Search(Player& player) : player_(player) {}

  void tryNextControl() {
    const std::vector<ui::VisibleElement> controls = liveControls();
    if (controls.empty()) return;
    const auto next = std::ranges::min_element(controls, {}, [this](const auto& control) { return costOf(control); });
    ++taps_[next->object->path()];
    player_.tapAt(next->rect.center());
  }

 private:
  int costOf(const ui::VisibleElement& control) {
    const bool isLikely = isNamedLike(control, {"menu", "home", "back", "pause", "close", "cancel", "skip"});
    return (taps_[control.object->path()] + 1) * (isLikely ? 1 : kLikelyPreference);
  }

  Player& player_;
  std::map<std::string, int> taps_;
};

std::string describeScreen() {
  std::vector<std::string> names;
  for (const ui::VisibleElement& control : liveControls()) names.push_back(control.object->name());
  return fmt::format("{} at time scale {}, with the controls [{}]", LevelIdentity::CurrentName(), Time::scale(),
                     fmt::join(names, ", "));
}

bool tapsLeadToMainPanel(Player& player) {
  Search search(player);
  const double end = player.game().elapsedSeconds() + kPatienceSeconds;
  while (!isOnMainPanel() && player.game().elapsedSeconds() < end) {
    search.tryNextControl();
    player.wait(kReactionSeconds);
  }
  return isOnMainPanel();
}

}  // namespace

void findWayToMainPanel(Player& player) {
  if (tapsLeadToMainPanel(player)) return;
  // The character scene alone has no button that leaves it: the way on is to walk to the train.
  if (LevelIdentity::CurrentId() == kCharacterSceneId) {
    solveCurrentLevel(player);
    if (tapsLeadToMainPanel(player)) return;
  }
  throw PlayError("a dead end in " + describeScreen());
}

}  // namespace lumbreck
