/*
 * Performs a stored list of timed taps on the manager's board, for both the manager and the
 * conductor series. `enter` or `enterConductors` selects a level and loads its scene, and `play`
 * then calls `start` and carries out the taps in order. Their times count from the moment `start`
 * returns. The name of a target decides how `act` handles it.
 */
#include "playtest/bots/manager_bot.h"

#include "content/scenes/manager/manager_level.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_identity.h"
#include "game/modes/manager/route_dragging.h"
#include "playtest/player.h"

namespace lumbreck {
namespace {

using manager::GAmeManager;

constexpr float kLookSeconds = 0.6f;
constexpr float kDragSeconds = 0.5f;

const manager::LevelSeries& seriesPlayed() {
  return LevelIdentity::CurrentId() == kTrainConductorId ? manager::kConductorSeries : manager::kManagerSeries;
}

/// A signal, points or a goods train is tapped on the board, a lever on the screen, and a handle dragged onto its ring.
void act(Player& player, const std::string& target) {
  if (target.starts_with("Lever")) return player.tap(target);
  if (!target.starts_with("Handle")) return ManagerBot::tapOnBoard(player, target);
  const Ref<SceneObject> ring = Scenes::findWithTag(manager::kRerouteTag);
  // The handle has nowhere to go without its ring, so the run ends with an error.
  if (!ring) throw PlayError("the way can no longer be changed");
  player.drag(Player::screenPointOf(Scenes::findByName(target)->position()), Player::screenPointOf(ring->position()),
              kDragSeconds);
}

}  // namespace

void ManagerBot::enter(Player& player, int level) {
  // The preference counts from 0, so level 1 is stored as 0. It is written before the scene loads.
  Prefs::setInt("Currentlevel", level - 1);
  player.game().load(kTrainManagerId);
}

void ManagerBot::enterConductors(Player& player, int level) {
  Prefs::setInt("Currentlevelconductor", level - 1);
  player.game().load(kTrainConductorId);
}

void ManagerBot::start(Player& player) {
  if (GAmeManager::_instace->LoadingScreen->isActive()) player.tapWhenShown("StartBtn");
  // If the trains are already running, there is no second button to press.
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
  const std::vector<manager::LevelPlan::Tap> taps =
      manager::LevelPlan::load(*GAmeManager::Current_Level + 1, seriesPlayed()).solution;
  start(player);
  const double released = Time::now();
  for (auto next = taps.begin(); outcome() == Outcome::None; player.waitFrame()) {
    // A lesson that has stopped time is dismissed before further taps are made.
    if (Time::scale() == 0 && Player::canTap("GotItBtn")) {
      player.wait(kLookSeconds);
      player.tap("GotItBtn");
    } else if (next != taps.end() && Time::now() - released >= next->seconds) {
      // One target is handled per pass, so two taps due at the same time follow each other in list
      // order.
      act(player, (next++)->target);
    }
  }
}

}  // namespace lumbreck
