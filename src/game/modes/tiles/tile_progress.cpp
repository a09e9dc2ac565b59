/*
 * Keeps hints, sound, locks and stars in the engine's preferences. A pack or level has one key for
 * its lock, and suffixes on that key for the rest, so level 7 of pack 2 has its stars under
 * "LP2_level-7stars". Reading a standing fills in a missing lock key; recordFinish raises the
 * stars and opens the way on.
 */
#include "game/modes/tiles/tile_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "game/modes/tiles/tile_layout.h"

namespace lumbreck::tiles {
namespace {

using Store = lumbreck::Prefs;

constexpr int kFirstHints = 5;

PerRun<Event<>> hintCountChanged;

std::string packKey(int pack) { return fmt::format("level_pack_{}", pack); }
std::string levelKey(int pack, int level) { return fmt::format("LP{}_level-{}", pack, level); }

int starsAt(const std::string& key, int most) { return std::clamp(Store::getInt(key + "stars"), 0, most); }

}  // namespace

int Prefs::hintCount() { return Store::getInt("Hints", kFirstHints); }

void Prefs::setHintCount(int count) {
  Store::setInt("Hints", count);
  // Raised after the store, so a listener that asks for the count gets the new one.
  onHintCountChanged()();
}

Event<>& Prefs::onHintCountChanged() { return *hintCountChanged; }
bool Prefs::soundEnabled() { return Store::getInt("SoundSettings", 1) == 1; }
void Prefs::setSoundEnabled(bool enabled) { Store::setInt("SoundSettings", enabled); }

Standing standingOfPack(int pack) {
  const std::string key = packKey(pack);
  if (!Store::has(key)) {
    Store::setInt(key, pack == 1);
    // Writes back what is read, so stars or completion stored before the lock key survive.
    for (const char* suffix : {"completed", "stars"}) Store::setInt(key + suffix, Store::getInt(key + suffix));
  }
  return {.unlocked = pack == 1 || Store::getInt(key) == 1,
          .completed = Store::getInt(key + "completed") == 1,
          .stars = starsAt(key, kLevelsInPack * kStarsOnBoard)};
}

Standing standingOfLevel(int pack, int level) {
  const std::string key = levelKey(pack, level);
  if (!Store::has(key)) {
    Store::setInt(key, level == 1);
    Store::setInt(key + "stars", starsAt(key, kStarsOnBoard));
  }
  const bool unlocked = level == 1 || Store::getInt(key) == 1;
  return {.unlocked = unlocked, .stars = unlocked ? starsAt(key, kStarsOnBoard) : 0};
}

void recordFinish(int pack, int level, int stars) {
  const int best = starsAt(levelKey(pack, level), kStarsOnBoard);
  if (stars > best) {
    Store::setInt(levelKey(pack, level) + "stars", stars);
    // The pack's total grows by the gain alone: going from 1 star to 3 adds 2, and a repeat with 3
    // adds nothing.
    Store::addInt(packKey(pack) + "stars", stars - best);
  }
  // Level 60 has no next level; finishing it completes the pack, whatever the stars.
  if (level < kLevelsInPack) return Store::setInt(levelKey(pack, level + 1), 1);
  Store::setInt(packKey(pack) + "completed", 1);
  if (pack < kPackCount) Store::setInt(packKey(pack + 1), 1);
}

}  // namespace lumbreck::tiles
