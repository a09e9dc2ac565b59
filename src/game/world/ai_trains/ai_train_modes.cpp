#include "game/world/ai_trains/ai_train_modes.h"

#include "game/levels/level_identity.h"

namespace lumbreck {

bool isTrainManagerScene() { return LevelIdentity::CurrentName() == kTrainManagerSceneName; }

bool isTrafficManagerScene() { return LevelIdentity::CurrentName() == kTrafficManagerSceneName; }

}  // namespace lumbreck
