// The colours and type sizes that every screen shares. Sizes are for a canvas of 1920 × 1080.
#pragma once

#include "engine/core/color.h"

namespace lumbreck::theme {

inline constexpr Color kCardTop = rgb(0x2B2722, 0.96f);
inline constexpr Color kCardBottom = rgb(0x1C1815, 0.96f);
inline constexpr Color kRim = rgb(0x646256);
inline constexpr Color kBrightRim = rgb(0x908D79);
/// A recess in a card: behind a list, a bar or a field.
inline constexpr Color kWell = rgb(0x0C0A08, 0.6f);
/// Over the game, behind a dialog.
inline constexpr Color kScrim = rgb(0x080706, 0.62f);

/// The one accent, for the main action of a screen and for what is selected.
inline constexpr Color kAccent = rgb(0xF0622A);
inline constexpr Color kAccentDeep = rgb(0xC8321A);
/// Coins, stars and hints.
inline constexpr Color kGold = rgb(0xFFC93C);
inline constexpr Color kGood = rgb(0x6FCF5B);
inline constexpr Color kBad = rgb(0xF2554A);

inline constexpr Color kText = rgb(0xF4F1E8);
inline constexpr Color kMutedText = rgb(0xB0AA9A);
/// On gold and other light faces.
inline constexpr Color kDarkText = rgb(0x2A1C0C);

inline constexpr float kTitleSize = 60;
inline constexpr float kHeadingSize = 44;
inline constexpr float kBodySize = 34;
inline constexpr float kSmallSize = 27;

inline constexpr float kCornerRadius = 28;
/// Between a control and the edge of the screen or of its card.
inline constexpr float kMargin = 36;

}  // namespace lumbreck::theme
