// Characters drawn at the sizes the screen needs, packed into a few textures.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace lumbreck::ui {

struct GlyphPicture;

class GlyphAtlas {
 public:
  /// Small text is drawn for this many positions within a pixel, so that it is both sharp and evenly spaced.
  static constexpr int kPhases = 3;

  struct Glyph {
    std::shared_ptr<Texture> page;
    Rect uv;
    /// In pixels from the pen.
    Rect area;
  };

  /// The nearest size that is kept. Few are, so that a text that grows does not fill the atlas.
  static float keptSize(float pixelSize);
  /// Whether text of that size is shown pixel for pixel, rather than stretched from the kept size.
  static bool isSmall(float pixelSize);

  /// Holds until the next call.
  const Glyph& find(char32_t code, bool bold, float keptSize, int phase);

 private:
  Glyph store(const GlyphPicture& picture);
  void makeRoom(int width, int height);

  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> page_;
  int pageCount_ = 0;
  int shelfLeft_ = 0;
  int shelfBottom_ = 0;
  int shelfTop_ = 0;
};

}  // namespace lumbreck::ui
