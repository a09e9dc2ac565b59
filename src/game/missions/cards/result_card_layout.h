// Where the result card's fields lie in its reference look, for the card and for whoever paints its picture.
#pragma once

#include "game/missions/cards/card_parts.h"

namespace lumbreck::cards {

inline constexpr Vec2 kResultCardSize{kCardWidth, 565};
inline constexpr Region kResultHeader{20, 24, 410, 95};
inline constexpr Region kResultBreakdown{35, 134, 380, 185};
inline constexpr Region kResultTotal{35, 323, 380, 50};
inline constexpr Region kResultProgressText{25, 385, 400, 24};
inline constexpr Region kResultProgressTrack{38, 417, 374, 27};
/// The ground behind the buttons.
inline constexpr Color kSheetColor = rgb(0xCFE3F1);

}  // namespace lumbreck::cards
