// Random play, for finding the faults that nobody would think to look for.
#pragma once

#include <cstdint>

namespace lumbreck {

class Player;

/// Taps, drags, keys and trips to the background, mostly on live controls. Never confirms quitting.
void playLikeAMonkey(Player& player, float seconds, std::uint64_t seed);

}  // namespace lumbreck
