// The one entry to the content: everything the game can load is registered from here.
#pragma once

#include <string_view>

namespace lumbreck {

inline constexpr std::string_view kFirstSceneName = "Splash";

/// Registers the scenes, level templates and resources for a run that has just begun; nothing is built yet.
void installContent();

}  // namespace lumbreck
