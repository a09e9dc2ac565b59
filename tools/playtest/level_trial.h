// One level of a sweep: a fresh game, a bot's play and the pictures of it.
#pragma once

#include <string>

#include "playtest/bot.h"
#include "playtest/simulated_game.h"

namespace lumbreck {

struct LevelTrial {
  struct Result {
    /// Won, and with no fault.
    bool passed = false;
    /// How long it took, or what went wrong.
    std::string remark;
    /// For the contact sheet; empty when no pictures were taken.
    Bitmap strip;
  };

  const Mode* mode = nullptr;
  int level = 0;

  /// "career-010".
  std::string name() const;
  /// With a `shotsFolder`, saves the level's start, middle and result there.
  Result run(const SimulationOptions& options, const std::string& shotsFolder) const;
};

}  // namespace lumbreck
