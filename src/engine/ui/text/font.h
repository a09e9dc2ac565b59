// The interface's typeface: Roboto, with WenQuanYi Micro Hei for each character it lacks. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumbreck::ui {

struct GlyphPicture {
  /// The bottom left corner, in pixels from the pen.
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
  /// Bottom row first.
  std::vector<std::uint8_t> coverage;
};

struct Font {
  /// In multiples of the font size.
  static constexpr float kAscent = 0.93f;
  static constexpr float kLineHeight = 1.15f;

  /// In multiples of the font size.
  static float advance(char32_t code, bool bold);
  /// `shift` moves it right by a fraction of a pixel.
  static GlyphPicture render(char32_t code, bool bold, float pixelSize, float shift = 0);
};

/// Bytes that are not UTF-8 are left out.
std::u32string decodeUtf8(std::string_view text);
/// The first `count` characters.
std::string_view firstCharacters(std::string_view utf8, int count);

}  // namespace lumbreck::ui
