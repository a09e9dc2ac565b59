// The two sides that the driver can choose at a junction, and the colours that show the choice.
#pragma once

#include "engine/core/color.h"
#include "game/levels/level_ids.h"

namespace lumbreck {

enum class JunctionSide { Left, Right };

constexpr JunctionSide opposite(JunctionSide side) {
  return side == JunctionSide::Left ? JunctionSide::Right : JunctionSide::Left;
}

inline constexpr Color kLampGreen{0, 1, 0, 1};
inline constexpr Color kLampRed{1, 0, 0, 1};

/// The levels that point out the button to press.
inline constexpr LevelRange kJunctionHintLevels{10, 14};

}  // namespace lumbreck
