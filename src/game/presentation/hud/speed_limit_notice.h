// Hides a notice a moment after each showing.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class SpeedLimitUIfALSE final : public Component {
 public:
  /// Real time, so that slow motion or a pause does not hold the notice.
  static constexpr float VisibleSeconds = 1.9f;

  /// Hides every such notice on the canvas of `root`, or under `root` when it has no canvas.
  static void HideAllUnder(Ref<SceneObject> root);

  void onEnable() override { startSequence(hideLater()); }

 private:
  Sequence hideLater();
};

}  // namespace lumbreck
