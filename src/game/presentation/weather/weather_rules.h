// What each kind of weather does to the air, what follows it, and how much of it a device can show.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "game/presentation/weather/weather_type.h"

namespace lumbreck {

class Random;

enum class QualityTier { Auto, Low, Medium, High };

struct TierBudget {
  int maxParticles;
  float emissionScale;
  /// Particles a frame that look for what will stop them.
  int collisionRays;
};

QualityTier tierForMemory(int megabytes);
TierBudget budgetOf(QualityTier tier);

struct Atmosphere {
  /// The share of the sunlight that gets through.
  float sunFactor = 1;
  Color fogColor;
  float fogDensity = 0;

  bool operator==(const Atmosphere&) const = default;
};

struct Climate {
  /// The chance of clearing up when the weather is not clear.
  float clearChance = 0.4f;
  /// By `WeatherType`.
  std::vector<float> weatherWeights{3, 3, 2, 2, 1, 1.5f};
  Color clearFogColor{0.75f, 0.82f, 0.9f};
  Color rainFogColor{0.42f, 0.46f, 0.5f};
  Color snowFogColor{0.8f, 0.83f, 0.88f};
  float clearFogDensity = 0.002f;
  float rainFogDensity = 0.012f;
  float snowFogDensity = 0.016f;
  float stormSunMultiplier = 0.35f;
  float rainSunMultiplier = 0.6f;
  float snowSunMultiplier = 0.8f;
  float snowWindVolume = 0.35f;
  float stormWindVolume = 0.3f;
};

/// The air of clear weather, which a weather system starts from.
Atmosphere clearAtmosphere(const Climate& climate);
/// None for a value that is no kind of weather.
std::optional<Atmosphere> atmosphereOf(WeatherType type, const Climate& climate);
/// None when that weather has no wind.
std::optional<float> windVolumeOf(WeatherType type, const Climate& climate);
/// One frame of a change; `step` is the frame's share of the time that a whole change takes.
Atmosphere stepToward(const Atmosphere& current, const Atmosphere& target, float step);
/// Never `current`.
WeatherType pickNextWeather(WeatherType current, const Climate& climate, Random& random);

}  // namespace lumbreck
