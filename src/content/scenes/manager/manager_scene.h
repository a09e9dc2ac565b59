// The train manager's one scene, which holds all its levels.
#pragma once

namespace lumbreck::manager {

void registerScene();

}  // namespace lumbreck::manager
