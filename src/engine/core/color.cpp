/*
 * Converts between RGB and hue, saturation and value, treating hue as six sextants of a circle
 * that starts at red.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace lumbreck {

Color fromHsv(Hsv hsv, float alpha) {
  const auto channel = [&](float sextantOffset) {
    const float sextant = std::fmod(sextantOffset + (hsv.hue - std::floor(hsv.hue)) * 6, 6.f);
    return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sextant, 4 - sextant), 0.f, 1.f));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Hsv toHsv(Color c) {
  const float value = std::max({c.r, c.g, c.b});
  const float chroma = value - std::min({c.r, c.g, c.b});
  if (chroma <= 0) return {0, 0, value};
  // Taken as it stands when blue alone is largest: (0, 0, 1) gives 4, hence a hue of 4 / 6.
  float sextant = (c.r - c.g) / chroma + 4;
  if (value == c.r) {
    sextant = (c.g - c.b) / chroma;
  } else if (value == c.g) {
    sextant = (c.b - c.r) / chroma + 2;
  }
  return {(sextant < 0 ? sextant + 6 : sextant) / 6, chroma / value, value};
}

}  // namespace lumbreck
