// The stable level ids that the code relies on. An id names a level or mode whatever scene hosts it.
#pragma once

#include <string_view>

namespace lumbreck {

/// A run of ids, both ends included.
struct LevelRange {
  int first = 0;
  int last = 0;

  constexpr bool contains(int id) const { return id >= first && id <= last; }
  constexpr int count() const { return last - first + 1; }
  constexpr int clamp(int id) const { return id < first ? first : (id > last ? last : id); }
};

inline constexpr int kNoLevelId = -1;
inline constexpr int kMenuId = 1;
inline constexpr int kTrainManagerId = 42;
/// The train manager's second scene, "Train conductor mode".
inline constexpr int kTrainConductorId = 43;
inline constexpr int kTilePuzzleId = 44;
inline constexpr int kTrafficHostId = 59;
inline constexpr int kTrackPuzzleHostId = 75;
inline constexpr int kConductorHostId = 116;
inline constexpr int kCharacterSceneId = 134;

inline constexpr LevelRange kChallengeLevels{2, 9};
inline constexpr LevelRange kCareerLevels{10, 22};
inline constexpr LevelRange kCargoLevels{23, 29};
inline constexpr LevelRange kRacingLevels{30, 35};
inline constexpr LevelRange kForkliftLevels{36, 41};
inline constexpr LevelRange kCraneLevels{47, 58};
inline constexpr LevelRange kTrafficLevels{60, 74};
inline constexpr LevelRange kTrackPuzzleLevels{76, 115};
inline constexpr LevelRange kConductorLevels{117, 133};

inline constexpr std::string_view kMenuSceneName = "MenuLumbreck";

}  // namespace lumbreck
