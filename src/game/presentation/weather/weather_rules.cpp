/*
 * Pure rules without state of their own: they turn a memory size into a particle budget, a kind of
 * weather into air and wind, and the current weather into the next. Callers pass in the `Climate`
 * with the tunable values and, where chance plays a part, the random source. Kinds that cannot be
 * mapped come back as an empty optional, which lets the caller keep what it had.
 */
#include "game/presentation/weather/weather_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace lumbreck {
namespace {

constexpr int kLowTierMostMb = 3500;
constexpr int kMediumTierMostMb = 6500;
/// How much of the heavy kind's effect light rain and light snow have.
constexpr float kLightShare = 0.6f;
constexpr float kStormFogShade = 0.8f;
constexpr float kStormFogDensity = 1.3f;
constexpr float kFogDensityPerChange = 0.02f;
constexpr float kFogColorEasing = 2;
constexpr float kFogColorSnap = 0.002f;
constexpr int kPickTries = 4;

Atmosphere lighter(const Atmosphere& heavy) {
  return {lerp(1.f, heavy.sunFactor, kLightShare), heavy.fogColor, heavy.fogDensity * kLightShare};
}

// Negative weights count as zero. With 3, 3, 2, 2, 1, 1.5 the total is 12.5; a draw of 0.5 leaves
// 6.25, then 3.25, 0.25 and -1.75, which picks index 2. An empty list gives nothing.
std::optional<WeatherType> drawByWeight(const std::vector<float>& weights, Random& random) {
  float total = 0;
  for (const float weight : weights) total += std::max(weight, 0.f);
  float remaining = total * random.unit();
  for (std::size_t index = 0; index < weights.size(); ++index) {
    remaining -= std::max(weights[index], 0.f);
    if (remaining <= 0) return static_cast<WeatherType>(index);
  }
  return std::nullopt;
}

}  // namespace

// Both limits are inclusive: 3500 MB is still low and 6500 MB still medium.
QualityTier tierForMemory(int megabytes) {
  if (megabytes <= kLowTierMostMb) return QualityTier::Low;
  return megabytes <= kMediumTierMostMb ? QualityTier::Medium : QualityTier::High;
}

TierBudget budgetOf(QualityTier tier) {
  switch (tier) {
    case QualityTier::Low: return {250, 0.45f, 0};
    case QualityTier::Medium: return {450, 0.7f, 16};
    // `Auto` would get the high budget too, but `WeatherSystem` settles it by memory before
    // asking.
    default: return {800, 1, 32};
  }
}

Atmosphere clearAtmosphere(const Climate& climate) { return {1, climate.clearFogColor, climate.clearFogDensity}; }

std::optional<Atmosphere> atmosphereOf(WeatherType type, const Climate& climate) {
  const Atmosphere rain{climate.rainSunMultiplier, climate.rainFogColor, climate.rainFogDensity};
  const Atmosphere snow{climate.snowSunMultiplier, climate.snowFogColor, climate.snowFogDensity};
  switch (type) {
    case WeatherType::Clear: return clearAtmosphere(climate);
    case WeatherType::LightRain: return lighter(rain);
    case WeatherType::HeavyRain: return rain;
    case WeatherType::LightSnow: return lighter(snow);
    case WeatherType::HeavySnow: return snow;
    // A storm has a sun factor of its own but borrows the fog of heavy rain, darker and 1.3 times
    // as dense.
    case WeatherType::Thunderstorm:
      return Atmosphere{climate.stormSunMultiplier, rain.fogColor * kStormFogShade, rain.fogDensity * kStormFogDensity};
  }
  return std::nullopt;
}

std::optional<float> windVolumeOf(WeatherType type, const Climate& climate) {
  switch (type) {
    case WeatherType::LightSnow: return climate.snowWindVolume * kLightShare;
    case WeatherType::HeavySnow: return climate.snowWindVolume;
    case WeatherType::Thunderstorm: return climate.stormWindVolume;
    default: return std::nullopt;
  }
}

Atmosphere stepToward(const Atmosphere& current, const Atmosphere& target, float step) {
  const Color color = lerp(current.fogColor, target.fogColor, kFogColorEasing * step);
  const Color left = target.fogColor - color;
  // Easing covers a share of what is left and so might never quite arrive. Snapping the last bit
  // makes the air equal its target, which is how the weather system knows that the change is over.
  const bool hasArrived = std::max({std::abs(left.r), std::abs(left.g), std::abs(left.b)}) < kFogColorSnap;
  // Density moves by at most 0.02 per whole change, so going from 0.002 to 0.012 takes half the
  // transition time.
  return {moveTowards(current.sunFactor, target.sunFactor, step), hasArrived ? target.fogColor : color,
          moveTowards(current.fogDensity, target.fogDensity, kFogDensityPerChange * step)};
}

// `clearChance` is tried first, on top of whatever weight clear weather has in the draw. Draws
// that repeat the current weather are retried up to four times, and the fallback is chosen to
// differ from it, so the loop always ends with a change.
WeatherType pickNextWeather(WeatherType current, const Climate& climate, Random& random) {
  if (current != WeatherType::Clear && random.chance(climate.clearChance)) return WeatherType::Clear;
  for (int attempt = 0; attempt < kPickTries; ++attempt) {
    const std::optional<WeatherType> pick = drawByWeight(climate.weatherWeights, random);
    if (pick && pick != current) return *pick;
  }
  return current == WeatherType::Clear ? WeatherType::LightRain : WeatherType::Clear;
}

}  // namespace lumbreck
