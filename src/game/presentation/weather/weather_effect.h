// One kind of rain or snow: its particle systems, sized for the device and faded by a weight.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/presentation/weather/weather_rules.h"

namespace lumbreck {

class ParticleSystem;

/// Where the rain and snow start, relative to the camera.
struct EffectPlacement {
  float emitHeight = 18;
  float forwardOffset = 8;
  /// The emitter leads a moving camera by this many times the way it covers while a particle falls.
  float speedLead = 1.1f;
  float maxSpeedLead = 90;
  float maxFallTime = 2.5f;
  float speedForDoubleRate = 20;
  float maxRateBoost = 2.5f;
};

class WeatherEffect {
 public:
  /// Builds the template under `root`, switched off.
  WeatherEffect(const Template& prefab, SceneObject& root, bool isRain, QualityTier tier,
                const EffectPlacement& placement);

  void fade(bool in);
  /// Jumps to the end of the fade.
  void settle(float rateBoost) { applyWeight(target, rateBoost); }
  /// Moves the weight by at most `step`, and switches the effect off once it has faded and its last particle is gone.
  void advance(float step, float rateBoost, bool boostChanged);

  float weight = 0;
  float target = 0;
  /// Seconds from the emitter down to the camera's height.
  float fallTime = 1;

 private:
  void measureFallTime(const EffectPlacement& placement);
  void applyWeight(float newWeight, float rateBoost);

  Ref<SceneObject> go;
  std::vector<Ref<ParticleSystem>> systems;
  /// Particles a second at full weight.
  std::vector<float> baseRates;
};

}  // namespace lumbreck
