// A lamp that comes on as the daylight goes.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class Light;
class SpriteRenderer;

/// It reads the same darkness that lights the windows, so it also works in scenes without a clock.
class NightLamp final : public Component {
 public:
  /// Either may be left out. Their brightness as it is on waking is what they reach at night.
  Ref<Light> light;
  Ref<SpriteRenderer> halo;

 private:
  void onWake() override;
  void onAfterFrame() override;

  float fullIntensity_ = 0;
  float fullHalo_ = 0;
};

}  // namespace lumbreck
