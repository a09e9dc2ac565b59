/*
 * Paints the theme's sprites in code and hands them out through the resource cache. The sprite
 * functions all go through `drawn`, which files the picture under "Theme/" and its name. Pictures
 * meant to be nine-sliced pass a border, so that their corners keep their size; the others pass 0.
 * The button colours sit in one table, read both when a button is painted and when a caption asks
 * for its ink.
 */
#include "game/theme/surfaces.h"

#include <array>
#include <string>

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/theme/palette.h"

namespace lumbreck::theme {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

constexpr float kPixelsPerUnit = 2;
constexpr float kButtonRadius = 22;
/// The dark underside that makes a button stand off its card.
constexpr float kButtonLip = 6;

// A style's number is its row in the table below, so the rows must keep the order of `Style`:
// Locked, the sixth name, takes row 5.
struct ButtonColors {
  Color top;
  Color bottom;
  Color lip;
  Color rim;
  Color ink;
};

/// By `Style`.
constexpr std::array<ButtonColors, 7> kButtonColors{{
    {rgb(0xF87434), rgb(0xD63E1A), rgb(0x86200E), rgb(0xFFB48C), kWhite},
    {rgb(0x47423A), rgb(0x2C2822), rgb(0x12100D), kBrightRim, kText},
    {rgb(0x62BE48), rgb(0x368E2E), rgb(0x1C5418), rgb(0xB4EC9C), kWhite},
    {rgb(0xFFD650), rgb(0xF2A41C), rgb(0x9A5E0A), rgb(0xFFF2B4), kDarkText},
    {rgb(0x4A8FD0), rgb(0x2860A2), rgb(0x153660), rgb(0xA8D0F4), kWhite},
    {rgb(0x34322E), rgb(0x2A2825), rgb(0x161513), rgb(0x504E48), kMutedText},
    {rgb(0xE9DCC0), rgb(0xCDBA95), rgb(0x6E5A3A), rgb(0xFFF6E2), kDarkText},
}};

template <class Draw>
ui::SpritePtr drawn(const std::string& name, Vec2 size, float border, Draw draw) {
  return Resources::cached<Sprite>("Theme/" + name, [&] {
    Painter painter(size, kPixelsPerUnit);
    draw(painter);
    return painter.sprite(border);
  });
}

/// Half a unit inside the picture, so that its edge is smooth wherever it falls on the screen.
Shape slab(const Painter& painter, float radius) { return painter.frame(radius).grown(-0.5f); }

}  // namespace

ui::SpritePtr cardSprite() {
  // The shading lies wholly in the small middle slice, which is all that stretches.
  constexpr float kBorder = kCornerRadius + 2;
  // The border is 30, so the side is 68 and 8 units are left in the middle. The shading runs from
  // y = 38 down to y = 30, which is exactly that slice.
  constexpr float kSide = 2 * kBorder + 8;
  return drawn("Card", Vec2(kSide), kBorder, [](Painter& painter) {
    const auto shading = [](Color top, Color bottom) {
      return Paint::linear({0, kSide - kBorder}, top, {0, kBorder}, bottom);
    };
    const Shape card = slab(painter, kCornerRadius);
    painter.fill(card, shading(kCardTop, kCardBottom)).border(card, 2.5f, shading(kRim, kRim.shaded(0.7f)));
  });
}

ui::SpritePtr buttonSprite(Style style) {
  // The cache goes by name, so the style has to be part of it: Confirm becomes "Theme/Button2".
  const std::string name = "Button" + std::to_string(static_cast<int>(style));
  return drawn(name, {72, 104}, kButtonRadius + kButtonLip + 2, [style](Painter& painter) {
    const ButtonColors& colors = kButtonColors.at(static_cast<std::size_t>(style));
    const Shape face = Shape::box({0, kButtonLip}, painter.size(), kButtonRadius).grown(-0.5f);
    // The lip's colour fills the whole slab first. The face starts 6 units higher and covers the
    // rest, which leaves the lip showing along the bottom.
    painter.fill(slab(painter, kButtonRadius), colors.lip).fill(face, Paint::vertical(colors.top, colors.bottom));
    painter.border(face, 2.5f, Paint::vertical(colors.rim, colors.rim.withAlpha(0.25f)));
  });
}

ui::SpritePtr frameSprite() {
  return drawn("Frame", {80, 80}, kCornerRadius + 2,
               [](Painter& painter) { painter.border(slab(painter, kCornerRadius), 6, kWhite); });
}

ui::SpritePtr softBoxSprite() {
  constexpr float kBorder = kSoftEdge + kCornerRadius;
  return drawn("SoftBox", Vec2(2 * kBorder + 4), kBorder, [](Painter& painter) {
    // The box is inset by 28 units on every side, which leaves the blur room to run out before the
    // picture ends.
    painter.shadow(Shape::box(Vec2(kSoftEdge / 2), painter.size() - kSoftEdge / 2, kSoftEdge), kWhite, kSoftEdge / 2);
  });
}

ui::SpritePtr glowSprite() {
  return drawn("Glow", {64, 64}, 0, [](Painter& painter) { painter.shadow(Shape::circle({32, 32}, 16), kWhite, 16); });
}

ui::SpritePtr fadeSprite() {
  return drawn("Fade", {2, 64}, 0, [](Painter& painter) {
    // The edges are given from top to bottom, so the alpha rises downwards: 0 at the top, a half
    // in the middle and 1 at y = 0.
    painter.fill(
        Paint([](Vec2 point, const Rect& all) { return kWhite.withAlpha(smoothStep(all.max.y, 0, point.y)); }));
  });
}

ui::SpritePtr discSprite() {
  return drawn("Disc", {160, 160}, 0, [](Painter& painter) {
    const Shape disc = slab(painter, kInfinity);
    painter.fill(disc, Paint::vertical(kCardTop, kCardBottom)).border(disc, 2.5f, Paint::vertical(kBrightRim, kRim));
  });
}

Color inkOn(Style style) { return kButtonColors.at(static_cast<std::size_t>(style)).ink; }

}  // namespace lumbreck::theme
