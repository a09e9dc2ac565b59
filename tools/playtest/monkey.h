// Random play, for finding the faults that nobody would think to look for.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumbreck {

class Player;

/// The object name of every button that ends the application; the monkey leaves those alone.
inline constexpr std::string_view kConfirmQuitName = "ConfirmQuit";

/// Taps, drags, keys and trips to the background, mostly on live controls.
void playLikeAMonkey(Player& player, float seconds, std::uint64_t seed);

}  // namespace lumbreck
