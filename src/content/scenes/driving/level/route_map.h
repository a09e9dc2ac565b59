// The level seen from above: the minimap, and the full-screen map that a tap on it opens.
#pragma once

namespace lumbreck {

struct LevelContext;

void addRouteMaps(LevelContext& level);

}  // namespace lumbreck
