// What the tile puzzle keeps in the preferences. Packs and levels count from 1.
#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace lumbreck::tiles {

inline constexpr int kPackCount = 4;
inline constexpr int kLevelsInPack = 60;

struct Prefs {
  static int hintCount();
  static void setHintCount(int count);
  static Event<>& onHintCountChanged();
  static bool soundEnabled();
  static void setSoundEnabled(bool enabled);
};

struct Standing {
  bool unlocked = false;
  /// Only for a pack.
  bool completed = false;
  int stars = 0;
};

/// These also write the keys of a pack or level that is seen for the first time.
Standing standingOfPack(int pack);
Standing standingOfLevel(int pack, int level);

/// Keeps the best stars, and opens the next level or, after a pack's last, the next pack.
void recordFinish(int pack, int level, int stars);

}  // namespace lumbreck::tiles
