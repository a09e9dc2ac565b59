// What clearing a driving level earns and where it leads, by level id.
#pragma once

#include <initializer_list>

#include "game/levels/level_ids.h"

namespace lumbreck {

/// Clearing it opens every mode.
inline constexpr int kAllModesLevelId = 12;

/// For a run that the career does not score.
constexpr int plainClearCoins(int levelId) {
  constexpr int kCoins = 700;
  return LevelRange{kChallengeLevels.first, kForkliftLevels.last}.contains(levelId) ? kCoins : 0;
}

constexpr bool recordsClear(int levelId) {
  return LevelRange{2, 40}.contains(levelId) || LevelRange{46, 58}.contains(levelId);
}

/// The menu follows the last level of a mode.
constexpr int levelAfter(int levelId) {
  for (const LevelRange mode : {kChallengeLevels, kCareerLevels, kCargoLevels, kRacingLevels, kForkliftLevels}) {
    if (levelId == mode.last) return kMenuId;
  }
  return levelId >= kCraneLevels.last ? kMenuId : levelId + 1;
}

}  // namespace lumbreck
