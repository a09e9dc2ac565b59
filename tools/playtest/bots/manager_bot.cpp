#include "playtest/bots/manager_bot.h"

#include "content/scenes/manager/manager_level.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using manager::GAmeManager;

constexpr float kLookSeconds = 0.6f;

}  // namespace

void ManagerBot::enter(Player& player, int level) {
  Prefs::setInt("Currentlevel", level - 1);
  player.game().load(kTrainManagerId);
}

void ManagerBot::start(Player& player) {
  if (GAmeManager::_instace->LoadingScreen->isActive()) player.tapWhenShown("StartBtn");
  if (GAmeManager::_instace->StartAll2dTrains) return;
  player.wait(kLookSeconds);
  player.tapWhenShown("GoBtn");
}

void ManagerBot::tapOnBoard(Player& player, std::string_view name, int finger) {
  player.tapAt(Player::screenPointOf(Scenes::findByName(name)->position()), finger);
}

bool ManagerBot::recognisesLevel() const { return static_cast<bool>(GAmeManager::_instace); }

Outcome ManagerBot::outcome() const {
  if (GAmeManager::_instace->GameComplete->isActive()) return Outcome::Won;
  return GAmeManager::_instace->GameFailed->isActive() ? Outcome::Lost : Outcome::None;
}

void ManagerBot::play(Player& player) {
  const std::vector<manager::LevelPlan::Tap> taps = manager::LevelPlan::load(*GAmeManager::Current_Level + 1).solution;
  start(player);
  const double released = Time::now();
  for (auto next = taps.begin(); outcome() == Outcome::None; player.waitFrame()) {
    if (Time::scale() == 0 && Player::canTap("GotItBtn")) {
      player.wait(kLookSeconds);
      player.tap("GotItBtn");
    } else if (next != taps.end() && Time::now() - released >= next->seconds) {
      tapOnBoard(player, (next++)->target);
    }
  }
}

}  // namespace lumbreck
