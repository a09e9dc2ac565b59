/*
 * Breaks a text into lines and places each character in its box. `layOutText` measures once, then
 * breaks the lines at ever smaller sizes until they fit or the smallest size is reached, drops
 * lines that are still too many if the style says so, and hands the rest to `placeLines`.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace lumbreck::ui {
namespace {

/// A box sized from a text's own width must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr float kShrinkStep = 0.96f;

/// Widths are in multiples of the font size, so that one measuring serves every size tried.
struct MeasuredText {
  // Always one shorter than `starts`, so `width` may take the end of the text as `end`.
  std::u32string codes;
  /// Where each character starts on an endless line, and where the last one ends.
  std::vector<float> starts{0};

  float width(std::size_t first, std::size_t end) const { return starts[end] - starts[first]; }
};

struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
};

struct Lines {
  std::vector<Line> lines;
  float widest = 0;
  bool splitsAWord = false;
};

MeasuredText measure(std::string_view text, bool bold) {
  MeasuredText measured{decodeUtf8(text)};
  for (const char32_t code : measured.codes) {
    // Control characters such as line breaks take no room.
    measured.starts.push_back(measured.starts.back() + (code < U' ' ? 0 : Font::advance(code, bold)));
  }
  return measured;
}

bool isIdeographic(char32_t code) { return code >= U'\u2E80'; }

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、：；！？）》」”…,.:;!?)%";
  // Tested first, so that closing punctuation stays with the character before it even between
  // ideographs.
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

// Breaks at the last allowed place before the character that overflows. With room for four equal
// characters, "ab cd" overflows at d and is cut before c, leaving "ab" and "cd".
Lines breakLines(const MeasuredText& text, float maxWidth) {
  Lines result;
  std::size_t first = 0;
  std::size_t lastBreak = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    while (end > first && text.codes[end - 1] == U' ') --end;
    result.lines.push_back({first, end});
    result.widest = std::max(result.widest, text.width(first, end));
    first = next;
  };
  for (std::size_t at = 0; at < text.codes.size(); ++at) {
    const char32_t code = text.codes[at];
    if (code == U'\n') endLine(at, at + 1);
    // A line keeps at least one character, however narrow the box, and spaces may hang over the
    // edge, as `endLine` trims them.
    if (at <= first || code == U' ') continue;
    if (mayBreakBetween(text.codes[at - 1], code)) lastBreak = at;
    if (text.width(first, at + 1) <= maxWidth) continue;
    // No break since the line began, so the word itself is cut at this character.
    result.splitsAWord |= lastBreak <= first;
    const std::size_t cut = lastBreak > first ? lastBreak : at;
    endLine(cut, cut);
  }
  // Adds the last line even if it is empty, so there is always at least one, which `heightOf`
  // relies on.
  endLine(text.codes.size(), text.codes.size());
  return result;
}

float heightOf(std::size_t lineCount, const TextStyle& style, float size) {
  // The first line has its full height and `lineSpacing` stretches only the rest: three lines at
  // size 10 and spacing 1.2 take 10 * 1.15 * 3.4 = 39.1.
  return size * Font::kLineHeight * (1 + style.lineSpacing * static_cast<float>(lineCount - 1));
}

TextLayout placeLines(const MeasuredText& text, const Lines& broken, const TextStyle& style, float size, Vec2 box) {
  const Vec2 extent(broken.widest * size, heightOf(broken.lines.size(), style, size));
  // Alignment shares out the free space: 0 is left or bottom, 0.5 the middle, 1 right or top. A
  // text larger than its box sticks out by the same shares.
  const Vec2 corner = (box - extent) * style.align;
  TextLayout layout{.size = size, .bounds = {corner, corner + extent}};
  float baseline = layout.bounds.max.y - Font::kAscent * size;
  for (const Line& line : broken.lines) {
    const float left = (box.x - text.width(line.first, line.end) * size) * style.align.x;
    for (std::size_t at = line.first; at < line.end; ++at) {
      // Spaces and control characters need no glyph; their width is already in the positions of
      // the others.
      if (text.codes[at] <= U' ') continue;
      layout.characters.push_back({text.codes[at], {left + text.width(line.first, at) * size, baseline}});
    }
    baseline -= size * Font::kLineHeight * style.lineSpacing;
  }
  return layout;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
  const MeasuredText measured = measure(text, style.bold);
  const Vec2 room = boxSize + kSlack;
  float size = style.size;
  Lines broken;
  const auto isTooHigh = [&] { return heightOf(broken.lines.size(), style, size) > room.y; };
  while (true) {
    // Measured widths are in font sizes, so the room is divided by the size instead of measuring
    // again.
    broken = breakLines(measured, style.wraps ? room.x / size : kInfinity);
    const bool fits = !broken.splitsAWord && broken.widest * size <= room.x && !isTooHigh();
    if (fits || style.minSize <= 0 || size <= style.minSize) break;
    // Never steps past the minimum, so that size itself gets a try: from 10 with a minimum of 9.5,
    // the sizes are 10, 9.6 and 9.5.
    size = std::max(style.minSize, size * kShrinkStep);
  }
  while (style.truncates && broken.lines.size() > 1 && isTooHigh()) broken.lines.pop_back();
  return placeLines(measured, broken, style, size, boxSize);
}

}  // namespace lumbreck::ui
