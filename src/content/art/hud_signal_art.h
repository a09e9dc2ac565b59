// The pictures of the driving screen's signal lamp.
#pragma once

namespace lumbreck {

/// Registers the housing, the two lit lamps and the glow under "HudSignal/".
void registerHudSignalArt();

}  // namespace lumbreck
