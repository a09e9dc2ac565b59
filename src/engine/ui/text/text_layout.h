// Breaking a text into lines and placing its characters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace lumbreck::ui {

struct TextStyle {
  float size = 32;
  bool bold = false;
  /// Where the text sits in its box, as a fraction of the room left over.
  Vec2 align{0.5f, 0.5f};
  /// Lines break at the box's width, between words or Chinese characters.
  bool wraps = true;
  /// Lines below the box, other than the first, are dropped.
  bool truncates = false;
  /// Above 0: the text shrinks from `size` as far as this until it fits the box.
  float minSize = 0;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Character {
    char32_t code = 0;
    /// Its place on the baseline, from the box's bottom left.
    Vec2 pen;
  };

  /// Without blanks.
  std::vector<Character> characters;
  /// The size it came to.
  float size = 0;
  /// Around all lines, from the box's bottom left.
  Rect bounds;
};

/// `text` is UTF-8. Safe on any thread.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

}  // namespace lumbreck::ui
