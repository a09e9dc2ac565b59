/*
 * Blends one patch of paint into a grid of ground colours, and packs a finished grid into a
 * texture. Each stain works on what earlier ones left, so the order of calls shows.
 */
#include "content/scenery/site/stain.h"

#include "engine/render/texture.h"

namespace lumbreck {

void Stain::applyTo(Grid<Color>& colors, const Grid<Color>& natural) const {
  constexpr float kRowContrast = 0.06f;
  // The fade is at least a cell wide and centred on the outline: with an edge of 2, cover is 0.5
  // on the outline and 0.25 half a metre outside.
  const float edge = std::max(feather, colors.spacing());
  // Rows narrower than three cells would break up into false patterns.
  const bool showsRows = rowSpacing >= 3 * colors.spacing();
  colors.forEachIn(patch.bounds(edge / 2), [&](Color& ground, Vec2 point) {
    float cover = clamp01(0.5f - patch.distanceTo(point) / edge) * color.a;
    if (cover <= 0) return;
    Color paint = color;
    switch (coat) {
      case Coat::Field: cover *= ground.a; break;
      case Coat::Wild: paint = natural.sample(point); break;
      case Coat::Shade: paint = color * ground; break;
      case Coat::Surface: break;
    }
    if (showsRows) paint = paint.shaded(1 + kRowContrast * std::sin(kTau * patch.toLocal(point).x / rowSpacing));
    ground = lerp(ground, paint, cover).withAlpha(ground.a);
  });
}

std::shared_ptr<Texture> groundTexture(const Grid<Color>& colors) {
  Bitmap bitmap(colors.columns(), colors.rows());
  std::transform(colors.values().begin(), colors.values().end(), bitmap.data(),
                 [](Color color) { return pack(color.withAlpha(1)); });
  return Texture::handedOver(std::move(bitmap), Sampling{.mipmaps = true});
}

}  // namespace lumbreck
