// The traffic manager's host scene and the levels that it mounts.
#pragma once

namespace lumbreck::traffic {

void registerScenes();

}  // namespace lumbreck::traffic
