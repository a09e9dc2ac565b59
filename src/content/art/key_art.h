// The game's poster: an evening train on a viaduct above a lake. It lies behind the splash and every loading screen.
#pragma once

#include "engine/ui/image.h"

namespace lumbreck {

/// 16:9, with what matters in the middle so that any shape of screen can crop it. It has no more pixels than it covers
/// on the screen, to at most 1600 × 900.
ui::SpritePtr keyArt();
/// The round badge with a train's front.
ui::SpritePtr gameEmblem();

}  // namespace lumbreck
