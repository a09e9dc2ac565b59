/*
 * Draws the cards' star and panels pixel by pixel and hands them out as cached sprites. Get keeps
 * one sprite per art path and leaves the drawing to CreateTexture, which chooses the star or a row
 * of the panel table. Both drawings take a pixel's colour from its height and its distance to the
 * shape's edge.
 */
#include "game/missions/cards/career_result_artwork.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/cards/card_parts.h"

namespace lumbreck {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

constexpr std::string_view kStarKey = "star";
constexpr float kPanelBorder = 16;
constexpr Color kLightRim{0.92f, 0.98f, 1};

struct PanelArt {
  std::string_view key;
  Color bottom;
  Color top;
  bool glossy = false;
  /// Clear for a panel with neither rim nor bevel.
  Color rim = kLightRim;
};

constexpr PanelArt kDefaultPanel{"", {0.86f, 0.94f, 0.98f}, kWhite};
constexpr PanelArt kPanels[] = {
    {"gold", {0.95f, 0.57f, 0.08f}, {1, 0.85f, 0.38f}, true},
    {"blue", {0.06f, 0.36f, 0.66f}, {0.2f, 0.85f, 1}, true},
    {"green", {0.12f, 0.49f, 0.02f}, {0.65f, 0.97f, 0.25f}, true},
    {"header", {0.06f, 0.23f, 0.34f}, {0.25f, 0.5f, 0.65f}},
    {"box", {0.94f, 0.98f, 1}, {0.82f, 0.9f, 0.94f}, false, {0.6f, 0.72f, 0.79f}},
    {"track", {0.24f, 0.4f, 0.58f}, {0.17f, 0.3f, 0.47f}},
    {"progress-fill", {0.18f, 0.64f, 0.025f}, {0.72f, 1, 0.35f}, false, kClear},
};

/// `height` is a share of the panel's, and `depth` is in pixels from its edge.
Color panelColor(const PanelArt& art, float height, float depth) {
  constexpr float kGlossFrom = 0.55f;
  constexpr float kRimDepth = 2.5f;
  constexpr float kBevelDepth = 4;
  Color base = lerp(art.bottom, art.top, height);
  if (art.glossy && height > kGlossFrom) base = lerp(base, kWhite, 0.14f);
  // At a depth of 1 the rim colour shows, at 3 the base moved 45% towards white, and from 4 on the
  // plain base.
  if (art.rim == kClear || depth >= kBevelDepth) return base;
  return depth < kRimDepth ? art.rim : lerp(base, kWhite, 0.45f);
}

std::shared_ptr<Texture> drawPanel(const PanelArt& art) {
  constexpr Vec2 kSize{256, 128};
  const Shape panel = Shape::box(Vec2(2), kSize - 2.f, 12);
  const Paint paint([&](Vec2 point, const Rect&) {
    // The distance is negative inside the shape, so depth grows inwards. Clamped, it also serves
    // as alpha: half a pixel deep is half opaque, and everything outside is clear.
    const float depth = -panel.distance(point);
    return panelColor(art, point.y / kSize.y, depth).withAlpha(clamp01(depth));
  });
  return Painter(kSize).fill(paint).texture();
}

/// From the edge inward: a pale rim, a dark outline, a light band and the gold body.
Color starColor(float height, float fromEdge) {
  if (fromEdge < 3) return {1, 0.96f, 0.57f};
  if (fromEdge < 8) return lerp(Color{0.92f, 0.4f, 0.02f}, Color{1, 0.86f, 0.18f}, height);
  if (fromEdge < 11) return {1, 0.89f, 0.31f};
  return lerp(Color{1, 0.57f, 0.04f}, Color{1, 0.95f, 0.48f}, height);
}

std::shared_ptr<Texture> drawStar() {
  constexpr float kSide = 192;
  const Shape star = Shape::star(Vec2(kSide / 2), 86, 39);
  const Paint paint([&](Vec2 point, const Rect&) {
    const float outside = star.distance(point);
    // Inside, the edge softens over half a pixel. Outside, a faint glow falls off: 2 pixels out,
    // alpha is 0.28 / e, about 0.1.
    const float alpha = outside <= 0 ? clamp01(0.5f - outside) : 0.28f * std::exp(-outside / 2);
    return starColor(point.y / kSide, std::abs(outside)).withAlpha(alpha);
  });
  return Painter(Vec2(kSide)).fill(paint).texture();
}

}  // namespace

ui::SpritePtr CareerResultArtwork::Get(std::string_view key) {
  return Resources::cached<Sprite>(cards::artPath(key), [key] {
    // The star gets no border because it is scaled as a whole, while panels keep 16 pixels on each
    // side for slicing.
    return ui::spriteOf(CreateTexture(key), Vec4(key == kStarKey ? 0 : kPanelBorder));
  });
}

std::shared_ptr<Texture> CareerResultArtwork::CreateTexture(std::string_view key) {
  // A key that is not in the table ends the search at the end of the array, which must not be
  // dereferenced, so it gets the default panel.
  const auto* panel = std::ranges::find(kPanels, key, &PanelArt::key);
  std::shared_ptr<Texture> texture =
      key == kStarKey ? drawStar() : drawPanel(panel == std::end(kPanels) ? kDefaultPanel : *panel);
  texture->name = "CareerResult_" + std::string(key);
  return texture;
}

}  // namespace lumbreck
