// A lamp that comes on as the daylight goes.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class Light;
class SpriteRenderer;

/// It reads the same darkness that lights the windows, so it also works in scenes without a clock.
class NightLamp final : public Component {
 public:
  /// Their brightness as it is now is what they reach at night.
  NightLamp(Light& light, SpriteRenderer& halo);

 private:
  void onWake() override { onAfterFrame(); }
  void onAfterFrame() override;

  Ref<Light> light_;
  Ref<SpriteRenderer> halo_;
  float fullIntensity_;
  float fullHalo_;
};

}  // namespace lumbreck
