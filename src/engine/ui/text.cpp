/*
 * Turns a string into textured quads. `trace` gets the layout of the translated text, asks the
 * shared atlas for each character at a size near the one on screen, and adds a quad per character
 * to the stencil. The layout is cached until the shown text, style or box size changes, so a new
 * translator takes effect by itself.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/ui/stencil.h"
#include "engine/ui/text/glyph_atlas.h"

namespace lumbreck::ui {
namespace {

PerRun<Text::Translator> translator;
PerRun<GlyphAtlas> atlas;

// Whole-pixel snapping makes sense only if the text is neither turned, mirrored nor stretched.
bool isUprightAndEven(const Placement& placement) {
  return placement.xAxis.x > 0 && placement.xAxis.y == 0 && nearlyEqual(placement.xAxis.x, placement.yAxis.y);
}

/// Moves `pen` to the corner of a screen pixel, and returns the phase that makes up for the move.
int snapToPixel(Vec2& pen, const Placement& placement) {
  const Vec2 onScreen = placement.toScreen(pen);
  // Rounds to thirds of a pixel: 10.4 becomes 31 thirds, which is column 10 and phase 1, while
  // 10.9 becomes 33, column 11 and phase 0. `floor` keeps the phase from 0 to 2 left of the
  // screen's edge too.
  const float phases = std::round(onScreen.x * GlyphAtlas::kPhases);
  const float column = std::floor(phases / GlyphAtlas::kPhases);
  pen = placement.toLocal({column, std::round(onScreen.y)});
  return static_cast<int>(phases - column * GlyphAtlas::kPhases);
}

Vec2 fullSizeExtent(const std::string& text, TextStyle style, float width) {
  style.minSize = 0;
  style.truncates = false;
  // A width of zero means unlimited, so nothing wraps.
  style.wraps &= width > 0;
  style.align = {};
  return layOutText(text, style, {width, 0}).bounds.size();
}

}  // namespace

void Text::setTranslator(Translator newTranslator) { translator = std::move(newTranslator); }

std::string Text::shownText() const { return translates && *translator ? (*translator)(text) : text; }

float Text::preferredWidth() const { return fullSizeExtent(shownText(), style, 0).x; }

const TextLayout& Text::layoutIn(Vec2 boxSize) const {
  const std::string shown = shownText();
  if (shown != cached_.text || style != cached_.style || boxSize != cached_.boxSize) {
    cached_ = {shown, style, boxSize, layOutText(shown, style, boxSize)};
  }
  return cached_.layout;
}

void Text::trace(Stencil& stencil) const {
  const Placement& placement = stencil.placement();
  const TextLayout& laidOut = layoutIn(placement.rect.size());
  const float pixelsPerUnit = std::max(placement.scale().x, placement.scale().y);
  const float pixelSize = laidOut.size * pixelsPerUnit;
  const float keptSize = GlyphAtlas::keptSize(pixelSize);
  const bool snaps = GlyphAtlas::isSmall(pixelSize) && isUprightAndEven(placement);
  // Snapped glyphs cover one screen pixel per picture pixel. Others are stretched from the kept
  // size: 20 units drawn at 40 pixels gives 0.5.
  const float unitsPerPixel = snaps ? 1 / pixelsPerUnit : laidOut.size / keptSize;
  for (const TextLayout::Character& character : laidOut.characters) {
    Vec2 pen = placement.rect.min + character.pen;
    const int phase = snaps ? snapToPixel(pen, placement) : 0;
    const GlyphAtlas::Glyph& glyph = atlas->find(character.code, style.bold, keptSize, phase);
    stencil.useTexture(glyph.page);
    stencil.addQuad({pen + glyph.area.min * unitsPerPixel, pen + glyph.area.max * unitsPerPixel}, glyph.uv);
  }
}

}  // namespace lumbreck::ui
