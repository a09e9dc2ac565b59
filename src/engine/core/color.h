// Colours as an artist writes them: sRGB with straight alpha. The renderer converts to linear light.
#pragma once

#include <cstdint>

namespace lumbreck {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; alpha stays.
  constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour in a byte a channel, for pixels and vertices.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color32&) const = default;
};

constexpr std::uint8_t toByte(float unit) {
  return static_cast<std::uint8_t>(unit > 0 ? (unit < 1 ? unit * 255 + 0.5f : 255) : 0);
}
constexpr Color32 pack(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
constexpr Color unpack(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

/// Hue, saturation and value, each in 0..1.
struct Hsv {
  float hue = 0;
  float saturation = 0;
  float value = 0;
};

Color fromHsv(Hsv hsv, float alpha = 1);
Hsv toHsv(Color color);

}  // namespace lumbreck
