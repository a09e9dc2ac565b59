// One long run of the game under the monkey, from the splash through a level of each mode and back to the menu.
#pragma once

#include <string>
#include <vector>

#include "playtest/simulated_game.h"

namespace lumbreck {

struct SoakOptions {
  /// None is all of them.
  std::vector<std::string> modes;
  int secondsAVisit = 120;
  bool acceptsAds = false;
};

/// Throws at the first fault or dead end. Otherwise prints how many seconds the monkey spent in each mode.
void soak(const SoakOptions& options, const SimulationOptions& simulation);

}  // namespace lumbreck
