// A level's screen comes with plain controls. Each skin builds a new face over one and keeps the plain graphics out of
// sight, so the code that drives a control never needs to know how it looks.
#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace lumbreck {

using LegacyGraphics = std::vector<Ref<ui::Graphic>>;

/// On `root` and below, active or not.
LegacyGraphics graphicsUnder(const SceneObject& root);
void makeTransparent(const LegacyGraphics& graphics);
/// Transparent, and out of the way of touches.
void putAway(const LegacyGraphics& graphics);

}  // namespace lumbreck
