// The scenes of the front end.
#pragma once

#include <string_view>

namespace lumbreck {

/// The route menu has no level id, and is loaded by this name.
inline constexpr std::string_view kRouteMenuSceneName = "RouteMenu";

void registerMenus();

}  // namespace lumbreck
