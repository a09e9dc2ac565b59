// The one entry to the content: everything the game can load is registered from here.
#pragma once

namespace lumbreck {

/// Registers the scenes, level templates and resources for a run that has just begun; nothing is built yet. The scene
/// registered first is the one the game starts in.
void installContent();

}  // namespace lumbreck
