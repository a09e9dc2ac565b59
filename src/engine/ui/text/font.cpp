/*
 * Reads glyph widths and pictures through FreeType, and splits UTF-8 into characters. `advance`
 * and `render` each lock the mutex of the shared `Faces`, pick a face with `find`, and then work
 * on that face. The lock has to last to the end, because FreeType keeps the size and the loaded
 * glyph inside the face.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <mutex>

#include "engine/core/log.h"

namespace lumbreck::ui {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// FreeType's units in a pixel.
constexpr float kSubpixels = 64;
/// The fallback has no bold, so its strokes are thickened by this share of the size.
constexpr float kFallbackBoldening = 0.03f;

class Faces {
 public:
  struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    bool needsBoldening = false;
  };

  Faces() {
    FT_Init_FreeType(&library_);
    regular_ = open(kRegularFile);
    bold_ = open(kBoldFile);
    fallback_ = open(kFallbackFile);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  ~Faces() { FT_Done_FreeType(library_); }

  /// The font's own sign for a missing character when no face has it.
  Glyph find(char32_t code, bool bold) const {
    FT_Face first = bold ? bold_ : regular_;
    for (FT_Face face : {first, fallback_}) {
      const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
      if (index != 0) return {face, index, bold && face == fallback_};
    }
    return {first};
  }

  // Held by the callers, not by `find`.
  std::mutex mutex;

 private:
  FT_Face open(const char* file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file, 0, &face) == 0) return face;
    Log::error("Cannot read the font {}", file);
    return nullptr;
  }

  FT_Library library_ = nullptr;
  FT_Face regular_;
  FT_Face bold_;
  FT_Face fallback_;
};

Faces& faces() {
  // Opened on first use; the language makes sure that only one thread does so.
  static Faces shared;
  return shared;
}

GlyphPicture pictureOf(const FT_GlyphSlotRec& slot) {
  const int width = static_cast<int>(slot.bitmap.width);
  const int height = static_cast<int>(slot.bitmap.rows);
  // FreeType gives the top edge, so the height is taken off: top 10 and height 12 put the bottom
  // at -2.
  GlyphPicture picture{slot.bitmap_left, slot.bitmap_top - height, width, height};
  // Goes from the last row to the first, since FreeType's pictures start at the top. Rows lie
  // `pitch` bytes apart, which may be more than the width.
  for (int row = height - 1; row >= 0; --row) {
    const unsigned char* first = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), first, first + width);
  }
  return picture;
}

// Continuation bytes look like 10xxxxxx, with exactly one leading 1.
bool isContinuation(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

}  // namespace

float Font::advance(char32_t code, bool bold) {
  const std::lock_guard lock(faces().mutex);
  const Faces::Glyph glyph = faces().find(code, bold);
  FT_Fixed units = 0;
  // Unscaled units do not depend on the size last set by `render`: 1024 units in an em of 2048
  // give 0.5.
  if (!glyph.face || FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units) != 0) return 0;
  return static_cast<float>(units) / glyph.face->units_per_EM;
}

GlyphPicture Font::render(char32_t code, bool bold, float pixelSize, float shift) {
  const std::lock_guard lock(faces().mutex);
  const Faces::Glyph glyph = faces().find(code, bold);
  if (!glyph.face) return {};
  // Set on every call, as the face still has the size of the previous one. With no resolution
  // given, FreeType takes 72 dpi, so a point is a pixel.
  FT_Set_Char_Size(glyph.face, 0, static_cast<FT_F26Dot6>(pixelSize * kSubpixels), 0, 0);
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = glyph.face->glyph;
  const FT_Pos extra = glyph.needsBoldening ? static_cast<FT_Pos>(pixelSize * kSubpixels * kFallbackBoldening) : 0;
  if (extra > 0) FT_Outline_Embolden(&slot->outline, extra);
  // Takes back half of the thickening in both directions, so that the bolder glyph stays centred
  // on its place.
  FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(shift * kSubpixels) - extra / 2, -extra / 2);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  return pictureOf(*slot);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading 1s give the length: none for ASCII, 2 to 4 for longer sequences, and 1 for a
    // stray continuation byte. C3 A9 has two, so 3 is kept from the lead, and 3 * 64 + 41 makes
    // 233, é.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7FU >> length);
    int missing = std::max(0, length - 1);
    for (; missing > 0 && at < text.size() && isContinuation(text[at]); --missing) {
      code = (code << 6U) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    }
    // A sequence cut short is dropped, but the byte that broke it has not been consumed and is
    // read next as a lead.
    if (missing == 0 && length != 1 && length <= 4) codes.push_back(code);
  }
  return codes;
}

std::string_view firstCharacters(std::string_view utf8, int count) {
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    // `count` drops only at the start of a character, so the cut never falls inside one. The
    // result views the caller's bytes and must not outlive them.
    if (!isContinuation(utf8[at]) && count-- <= 0) return utf8.substr(0, at);
  }
  return utf8;
}

}  // namespace lumbreck::ui
