// The stars of the three-star result dialog, for any mode that shows one.
#pragma once

#include "engine/ui/builder.h"

namespace lumbreck::tiles {

class LevelCompletedDialog;

/// Puts the dialog component on `dialog` and three empty stars in `place`, which should measure about 560 × 220.
LevelCompletedDialog& addResultStars(ui::Node dialog, ui::Node place);

/// The place of a star that has not been earned.
ui::SpritePtr emptyStarSprite();

}  // namespace lumbreck::tiles
