/*
 * Turns an hour of the day into one plain set of light values. The hour gives an angle, the
 * angle's sine gives the sun's elevation, and the rest is derived from that elevation, so morning
 * and evening mirror each other. No state is kept between calls, so hours can be asked for in any
 * order.
 */
#include "game/presentation/environment/daylight.h"

#include "engine/core/maths.h"

namespace lumbreck {
namespace {

// Elevations are sines of the sun's angle above the horizon.
constexpr float kNightBelow = -0.02f;
constexpr float kFullNightElevation = -0.15f;
constexpr float kFullDayElevation = 0.25f;
constexpr float kFullMoonElevation = -0.2f;
constexpr float kSunsetElevation = -0.03f;
constexpr float kSunsetSpan = 0.28f;
constexpr float kSunsetAmbientShare = 0.6f;

// Needs two keys or more, in ascending order. An elevation of 0.3 in the default gradient stops at
// the key at 0.45 and blends halfway from the one at 0.15; past the last key the last pair is
// still used.
Color colorAt(const std::vector<ColorKey>& keys, float at) {
  std::size_t next = 1;
  while (next + 1 < keys.size() && keys[next].at < at) ++next;
  return lerp(keys[next - 1].color, keys[next].color, fractionBetween(keys[next - 1].at, keys[next].at, at));
}

}  // namespace

std::vector<ColorKey> defaultSunGradient() {
  return {{0, {1, 0.45f, 0.2f}}, {0.15f, {1, 0.75f, 0.5f}}, {0.45f, {1, 0.96f, 0.88f}}, {1, kWhite}};
}

Daylight daylightAt(float hours, const DaylightSettings& settings) {
  Daylight light{.sunAngle = hours / kHoursPerDay * 360 - 90};
  const float elevation = sinDegrees(light.sunAngle);
  light.isNight = elevation < kNightBelow;
  if (light.isNight) {
    // Both values are negative, so the ratio grows as the sun sinks: at -0.1 it is 0.5, which
    // gives half the moon's strength.
    light.sunIntensity = settings.moonIntensity * smoothStep(elevation / kFullMoonElevation);
    light.lightColor = settings.moonColor;
  } else {
    light.sunIntensity = settings.maxSunIntensity * smoothStep(elevation / kFullDayElevation);
    light.lightColor = colorAt(settings.sunColor.size() < 2 ? defaultSunGradient() : settings.sunColor, elevation);
  }

  const float day = smoothStep(kFullNightElevation, kFullDayElevation, elevation);
  // Peaks just below the horizon and fades both ways: an elevation of 0.11 lies 0.14 off the peak,
  // half the span, and squaring the remaining 0.5 gives 0.25.
  const float sunset = square(clamp01(1 - std::abs(elevation - kSunsetElevation) / kSunsetSpan));
  light.dayFactor = day;
  light.sunsetFactor = sunset;
  light.ambientIntensity = lerp(settings.nightAmbientIntensity, settings.dayAmbientIntensity, day);
  light.skyExposureMultiplier = lerp(settings.nightSkyExposureMultiplier, 1.f, day);
  const Color fog = lerp(settings.nightFogTint, settings.dayFogTint, day);
  light.fogTint = lerp(fog, fog * settings.sunsetFogTint, sunset);
  light.ambientSky = lerp(settings.nightAmbientSky, settings.dayAmbientSky, day);
  light.ambientGround = lerp(settings.nightAmbientGround, settings.dayAmbientGround, day);
  const Color equator = lerp(settings.nightAmbientEquator, settings.dayAmbientEquator, day);
  light.ambientEquator = lerp(equator, settings.sunsetAmbientEquator, sunset * kSunsetAmbientShare);
  return light;
}

}  // namespace lumbreck
