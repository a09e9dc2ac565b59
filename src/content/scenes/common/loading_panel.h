// The one loading panel that every scene uses.
#pragma once

#include <string>

#include "game/frontend/start_up/off_loading_panel.h"

namespace lumbreck {

/// Adds a hidden panel on a canvas of its own, above the scene's others. Its `object()` is what is shown and handed to
/// the scene loader; shown on its own it offers "TAP TO DRIVE" after `delaySeconds`. A level template gives the canvas
/// a `parent`, which must not be a canvas itself.
OFF_LoadingPanel& addLoadingPanel(std::string name, float delaySeconds, Ref<SceneObject> parent = {});

}  // namespace lumbreck
