/*
 * Tells by the exact name of the current level which management mode, if either, is being played.
 */
#include "game/world/ai_trains/ai_train_modes.h"

#include "game/levels/level_identity.h"

namespace lumbreck {

bool isTrainManagerScene() {
  const std::string name = LevelIdentity::CurrentName();
  return name == kTrainManagerSceneName || name == kTrainManagerSecondSceneName;
}

bool isTrafficManagerScene() { return LevelIdentity::CurrentName() == kTrafficManagerSceneName; }

}  // namespace lumbreck
