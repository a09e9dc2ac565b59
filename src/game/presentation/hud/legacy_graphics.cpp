/*
 * Collects a control's plain graphics and hides them through alpha and the touch flag alone; their
 * objects stay active, their other colour channels keep their values, and empty references are
 * skipped.
 */
#include "game/presentation/hud/legacy_graphics.h"

#include "engine/scene/scene_object.h"

namespace lumbreck {

LegacyGraphics graphicsUnder(const SceneObject& root) { return root.findAllInTree<ui::Graphic>(Include::Inactive); }

void makeTransparent(const LegacyGraphics& graphics) {
  for (const Ref<ui::Graphic>& graphic : graphics) {
    if (graphic) graphic->color.a = 0;
  }
}

void putAway(const LegacyGraphics& graphics) {
  makeTransparent(graphics);
  for (const Ref<ui::Graphic>& graphic : graphics) {
    if (graphic) graphic->takesTouches = false;
  }
}

}  // namespace lumbreck
