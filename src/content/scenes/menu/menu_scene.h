// The scenes of the front end.
#pragma once

namespace lumbreck {

void registerMenus();

}  // namespace lumbreck
