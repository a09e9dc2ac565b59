/*
 * Paints the signal lamp as layers: a housing with both lenses dark, one picture for each lit
 * lens, and a glow. The housing and the lit lenses share one canvas size and take their centres
 * from the same lamp table, so a lit picture laid over the housing covers its dark lens exactly.
 * Painting runs from back to front, since later fills cover earlier ones.
 */
#include "content/art/hud_signal_art.h"

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/presentation/hud/hud_signal_light.h"
#include "game/theme/palette.h"

namespace lumbreck {
namespace {

using ui::Paint;
using ui::Painter;
using ui::Shape;

constexpr Vec2 kSize = HudSignalLight::kDesignSize;
constexpr float kPixelsPerUnit = 2.5f;
constexpr float kLensRadius = 20;

struct Lamp {
  // A share of the canvas from 0 to 1, multiplied by kSize to get the centre.
  Vec2 place;
  Color core;
  Color lit;
  Color unlit;
};

constexpr Lamp kRed{HudSignalLight::RedLamp, rgb(0xFFD2B0), rgb(0xF52414), rgb(0x4A1512)};
constexpr Lamp kGreen{HudSignalLight::GreenLamp, rgb(0xDCFFDC), rgb(0x14D24A), rgb(0x123C1E)};

/// The rings of a ribbed lens and the sky's glint on it.
void paintGlass(Painter& painter, Vec2 middle, float strength) {
  for (const float radius : {7.f, 12.f, 16.5f})
    painter.fill(Shape::ring(middle, radius, 0.9f), kBlack.withAlpha(0.14f));
  painter.fill(Shape::arc(middle, kLensRadius - 4.5f, 105, 155, 3), kWhite.withAlpha(strength));
}

ui::SpritePtr housing() {
  Painter painter(kSize, kPixelsPerUnit);
  const Shape plate = Shape::box({8, 8}, {152, 82}, 30);
  painter.shadow(plate, kBlack.withAlpha(0.35f), 4, {0, -3});
  painter.fill(plate, Paint::vertical(rgb(0x34312B), rgb(0x161411)));
  painter.border(plate, 2, Paint::vertical(theme::kBrightRim, theme::kRim));
  for (const Lamp& lamp : {kRed, kGreen}) {
    const Vec2 middle = lamp.place * kSize;
    // The difference of two shifted circles leaves a crescent. Above the centre it reaches from 22
    // to 31 units, 9 thick; below, the first circle ends at 22, inside the second, which reaches
    // 26, so nothing is left.
    const Shape hood =
        Shape::circle(middle + Vec2(0, 4.5f), kLensRadius + 6.5f) - Shape::circle(middle - Vec2(0, 2), kLensRadius + 4);
    painter.fill(Shape::circle(middle, kLensRadius + 4), rgb(0x080706));
    painter.fill(hood, Paint::vertical(rgb(0x6A665A), rgb(0x1C1A16)));
    painter.fill(Shape::circle(middle, kLensRadius),
                 Paint::radial(middle, kLensRadius, lamp.unlit, lamp.unlit.shaded(0.45f)));
    paintGlass(painter, middle, 0.18f);
  }
  for (const float y : {17.f, 73.f}) painter.fill(Shape::circle({80, y}, 2.2f), theme::kRim);
  return painter.sprite();
}

ui::SpritePtr litLens(const Lamp& lamp) {
  Painter painter(kSize, kPixelsPerUnit);
  const Vec2 middle = lamp.place * kSize;
  painter.fill(Shape::circle(middle, kLensRadius), lamp.lit);
  // A shadow in a light colour serves as a soft hot spot: a circle of radius 8 with a blur of 11
  // that fades into the lit colour.
  painter.shadow(Shape::circle(middle, kLensRadius * 0.4f), lamp.core, kLensRadius * 0.55f);
  paintGlass(painter, middle, 0.55f);
  return painter.sprite();
}

/// Still bright at the lens's edge, since only what lies outside the lens is seen.
ui::SpritePtr glow() {
  constexpr float kRadius = HudSignalLight::GlowRadius;
  constexpr float kHalo = kRadius - kLensRadius;
  Painter painter(Vec2(2 * kRadius), kPixelsPerUnit);
  // The solid part takes 0.35 of the halo and the blur the other 0.65, so together they end at
  // kRadius, the edge of the sprite. GlowRadius must exceed the lens radius of 20 for a halo to
  // exist.
  return painter.shadow(Shape::circle(Vec2(kRadius), kLensRadius + kHalo * 0.35f), kWhite, kHalo * 0.65f).sprite();
}

}  // namespace

void registerHudSignalArt() {
  Resources::add<Sprite>("HudSignal/signal_housing", &housing);
  Resources::add<Sprite>("HudSignal/signal_red_on", [] { return litLens(kRed); });
  Resources::add<Sprite>("HudSignal/signal_green_on", [] { return litLens(kGreen); });
  Resources::add<Sprite>("HudSignal/signal_glow", &glow);
}

}  // namespace lumbreck
