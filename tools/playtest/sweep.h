// Has the bots play every level, each in a process of its own so that a crash costs one line and not the sweep.
#pragma once

#include <string>
#include <vector>

#include "playtest/simulated_game.h"

namespace lumbreck {

struct SweepOptions {
  /// None is all of them.
  std::vector<std::string> modes;
  /// Empty for no pictures.
  std::string shotsFolder;
  int jobs = 1;
};

/// Prints a line a level and a count, and returns whether all passed. It forks, so no game may have run before it.
bool sweep(const SweepOptions& options, const SimulationOptions& simulation);

}  // namespace lumbreck
