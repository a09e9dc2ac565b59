// "WRONG TRACK!": pops up for a moment when the route ahead turns red, and names the button that mends it.
#pragma once

#include "engine/scene/component.h"
#include "game/train/rules/junction_side.h"

namespace lumbreck {

/// Removes itself once it has faded.
class WrongTrackNotice final : public Component {
 public:
  static constexpr float MessageSeconds = 3;

  static WrongTrackNotice& announce(JunctionSide required);

  void onAfterFrame() override;

 private:
  Ref<SceneObject> msgPanel;
  double msgShownAt = 0;
};

}  // namespace lumbreck
