/*
 * Switches notices off, either together through `HideAllUnder` or one by one through the timed
 * sequence that `onEnable` starts, whose wait ends by deactivating the notice's own object.
 */
#include "game/presentation/hud/speed_limit_notice.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace lumbreck {

void SpeedLimitUIfALSE::HideAllUnder(Ref<SceneObject> root) {
  if (!root) return;
  const Ref<ui::Canvas> canvas = ui::Canvas::rootOf(*root);
  for (const Ref<SpeedLimitUIfALSE>& notice : (canvas ? canvas->object() : *root).findAllInTree<SpeedLimitUIfALSE>()) {
    notice->object().setActive(false);
  }
}

Sequence SpeedLimitUIfALSE::hideLater() {
  co_await realSeconds(VisibleSeconds);
  object().setActive(false);
}

}  // namespace lumbreck
