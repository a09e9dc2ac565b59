// The saved progress that the menus show: coins, cleared levels and the unlock counters of the side modes.
#pragma once

#include <string_view>

namespace lumbreck::progress {

inline constexpr std::string_view kCoinsKey = "ScoreDB";

// Each counts the open levels of its mode.
inline constexpr std::string_view kManagerCounter = "unlockLevels";
inline constexpr std::string_view kConductorCounter = "unlockLevelsCTM";
inline constexpr std::string_view kTrafficCounter = "unlocktrafficmngrLevels";
inline constexpr std::string_view kTrackCounter = "TrainInCtrlUnlocked";

/// Takes `price` from the coins if there are enough.
bool pay(int price);
/// By a clear or by a reward. It opens the level after it.
bool isCleared(int levelId);
void markCleared(int levelId);
/// Never lowers it.
void raiseCounter(std::string_view counter, int openLevels);

}  // namespace lumbreck::progress
