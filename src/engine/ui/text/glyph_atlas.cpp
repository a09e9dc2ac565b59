/*
 * Draws each glyph once and keeps it in a texture page. `find` looks up a key of size, phase,
 * weight and code; on a miss, `store` copies the rendered picture to where `makeRoom` has found
 * space. Pages fill in shelves, left to right and then upward.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace lumbreck::ui {
namespace {

constexpr int kPageSide = 512;
/// With this many pages full, everything is forgotten and drawn again as it is needed.
constexpr int kMaxPages = 16;
/// Clear pixels round each glyph, for filtering.
constexpr int kMargin = 1;
constexpr float kLargestSmallSize = 48;
constexpr float kLargestSize = 256;
constexpr float kSmallSizeStep = 1.03f;
constexpr float kLargeSizeStep = 1.12f;

}  // namespace

bool GlyphAtlas::isSmall(float pixelSize) { return pixelSize <= kLargestSmallSize; }

float GlyphAtlas::keptSize(float pixelSize) {
  const float step = isSmall(pixelSize) ? kSmallSizeStep : kLargeSizeStep;
  // Sizes are kept as whole powers of the step: 100 is 40.6 steps of 1.12, so 41 are used, about
  // 104. The clamp also keeps zero out of the logarithm.
  return std::pow(step, std::round(std::log(std::clamp(pixelSize, 1.f, kLargestSize)) / std::log(step)));
}

const GlyphAtlas::Glyph& GlyphAtlas::find(char32_t code, bool bold, float keptSize, int phase) {
  // Fine enough to keep neighbouring sizes apart: 1 and 1.03 become 64 and 65.
  const auto sizeKey = static_cast<std::uint64_t>(keptSize * 64);
  const std::uint64_t key = ((sizeKey * kPhases + phase) * 2 + bold) << 32U | code;
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Stored before the map entry is made, because `makeRoom` may clear the map.
  Glyph glyph = store(Font::render(code, bold, keptSize, static_cast<float>(phase) / kPhases));
  return glyphs_[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphPicture& picture) {
  const int width = picture.width + 2 * kMargin;
  const int height = picture.height + 2 * kMargin;
  // Too large for an empty page, so the glyph gets no page and an empty area.
  if (width > kPageSide || height > kPageSide) return {};
  makeRoom(width, height);
  Bitmap& pixels = page_->edit();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      pixels.at(shelfLeft_ + kMargin + x, shelfBottom_ + kMargin + y).a = picture.coverage[y * picture.width + x];
    }
  }
  const Vec2 size(width, height);
  const Vec2 inPage(shelfLeft_, shelfBottom_);
  // Includes the margin, as `uv` does, so that picture and quad match.
  const Vec2 fromPen(picture.left - kMargin, picture.bottom - kMargin);
  shelfLeft_ += width;
  shelfTop_ = std::max(shelfTop_, shelfBottom_ + height);
  return {page_, {inPage / Vec2(kPageSide), (inPage + size) / Vec2(kPageSide)}, {fromPen, fromPen + size}};
}

void GlyphAtlas::makeRoom(int width, int height) {
  if (shelfLeft_ + width > kPageSide) {
    shelfLeft_ = 0;
    // The new shelf starts above the tallest glyph of the last one.
    shelfBottom_ = shelfTop_;
  }
  if (page_ && shelfBottom_ + height <= kPageSide) return;
  if (pageCount_ == kMaxPages) {
    // Old pages live on for as long as something else shares them.
    glyphs_.clear();
    pageCount_ = 0;
  }
  page_ = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, kWhite.withAlpha(0)));
  ++pageCount_;
  shelfLeft_ = shelfBottom_ = shelfTop_ = 0;
}

}  // namespace lumbreck::ui
