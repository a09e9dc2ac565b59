// What every driving level has, wherever its features lie: sunlight, music, the route map.
#pragma once

namespace lumbreck {

struct LevelContext;

/// Runs after the features have been built.
void addLevelParts(LevelContext& level);

}  // namespace lumbreck
