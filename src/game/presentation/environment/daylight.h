// What the light is like at an hour of the day, as plain values.
#pragma once

#include <vector>

#include "engine/core/color.h"

namespace lumbreck {

inline constexpr float kHoursPerDay = 24;

struct ColorKey {
  float at = 0;
  Color color;
};

/// From a red sun on the horizon to a white one overhead.
std::vector<ColorKey> defaultSunGradient();

struct DaylightSettings {
  float maxSunIntensity = 1.1f;
  float moonIntensity = 0.15f;
  /// By the sun's elevation, 0..1, ascending. With fewer than two keys the default gradient is used.
  std::vector<ColorKey> sunColor = defaultSunGradient();
  Color moonColor{0.55f, 0.65f, 0.95f};
  float dayAmbientIntensity = 1;
  float nightAmbientIntensity = 0.3f;
  float nightSkyExposureMultiplier = 0.12f;
  Color dayFogTint = kWhite;
  Color nightFogTint{0.12f, 0.14f, 0.22f};
  Color sunsetFogTint{1.15f, 0.8f, 0.65f};
  Color dayAmbientSky{0.55f, 0.65f, 0.8f};
  Color dayAmbientEquator{0.45f, 0.47f, 0.5f};
  Color dayAmbientGround{0.25f, 0.23f, 0.2f};
  Color nightAmbientSky{0.07f, 0.09f, 0.17f};
  Color nightAmbientEquator{0.05f, 0.06f, 0.1f};
  Color nightAmbientGround{0.02f, 0.02f, 0.03f};
  Color sunsetAmbientEquator{0.6f, 0.38f, 0.25f};
};

/// The defaults are a day that changes nothing.
struct Daylight {
  /// Degrees round the sun's path: 0 at sunrise, 90 at noon.
  float sunAngle = 90;
  /// The sun is down, and the light is the moon's.
  bool isNight = false;
  float sunIntensity = 1;
  Color lightColor = kWhite;
  float dayFactor = 1;
  float sunsetFactor = 0;
  float ambientIntensity = 1;
  float skyExposureMultiplier = 1;
  Color fogTint = kWhite;
  Color ambientSky;
  Color ambientEquator;
  Color ambientGround;
};

Daylight daylightAt(float hours, const DaylightSettings& settings);

}  // namespace lumbreck
