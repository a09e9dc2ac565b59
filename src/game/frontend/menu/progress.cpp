/*
 * Reads and writes coins, cleared levels and counters directly in the preferences, with no copy in
 * memory.
 */
#include "game/frontend/menu/progress.h"

#include <algorithm>
#include <string>

#include "engine/storage/prefs.h"

namespace lumbreck::progress {
namespace {

std::string clearKey(int levelId) { return "UnlockedLevel" + std::to_string(levelId); }

}  // namespace

bool pay(int price) {
  // A price equal to the balance is accepted and leaves 0. A refusal writes nothing.
  if (Prefs::getInt(kCoinsKey) < price) return false;
  Prefs::addInt(kCoinsKey, -price);
  return true;
}

bool isCleared(int levelId) { return Prefs::getInt(clearKey(levelId)) == 1; }

void markCleared(int levelId) { Prefs::setInt(clearKey(levelId), 1); }

void raiseCounter(std::string_view counter, int openLevels) {
  Prefs::setInt(counter, std::max(Prefs::getInt(counter), openLevels));
}

}  // namespace lumbreck::progress
