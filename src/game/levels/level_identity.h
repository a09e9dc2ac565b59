// Which level the player is in, whatever scene hosts it.
#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "game/levels/level_ids.h"

namespace lumbreck {

struct LevelIdentity {
  /// The level template that the next or current mode scene mounts. Only the loader and the bootstrap write it.
  static inline PerRun<int> PendingLevelId{kNoLevelId};

  /// In a puzzle host this is the host's id, not that of the level mounted in it. A scene that the catalog does not
  /// know gives its build index.
  static int CurrentId();
  static std::string CurrentName();
  static void Reset() { PendingLevelId = kNoLevelId; }
};

}  // namespace lumbreck
