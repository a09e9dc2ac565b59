// What the overlays of the driving aids and staged events have in common.
#pragma once

#include <string>

#include "engine/ui/builder.h"

namespace lumbreck {

inline constexpr int kUnderDrivingScreen = -1;

/// A new top-level canvas that follows the screen's width and height equally.
ui::Node addAidCanvas(std::string name, int sortingOrder);
/// Gives the canvas that order, except that it lies under the driving screen while the pause card is up.
void keepUnderPauseCard(SceneObject& canvas, int sortingOrder);

/// White, pointing right.
ui::SpritePtr arrowSprite();
/// White, pointing down.
ui::SpritePtr triSprite();

}  // namespace lumbreck
