/*
 * Turns clothing masks into a test that tells from a triangle's three corners whether the clothes
 * hide the whole of it. The usable masks are merged once into one grid of flags, and the returned
 * function keeps that grid and checks the box around the triangle against it. Pixels are not read
 * again afterwards, so a change to a mask calls for a new cover.
 */
#include "game/customizer/character/skin_cover.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace lumbreck {
namespace {

/// The texels of one mask's size that some mask hides.
struct HiddenTexels {
  int width = 0;
  int height = 0;
  std::vector<bool> hidden;

  bool at(int x, int y) const { return hidden[static_cast<std::size_t>(y) * width + x]; }

  /// Those of the box between two picture coordinates, and each next to one of them that the filter blends in.
  bool covers(Vec2 low, Vec2 high) const {
    // Texel centres lie at half steps, hence the 0.5. With 4 texels, coordinate 0.5 gives 1.5, so
    // the filter blends texels 1 and 2: `first` returns 1 and `last` returns 2. Coordinates beyond
    // the picture use its edge texels.
    const auto first = [](float coordinate, int size) {
      return std::clamp(static_cast<int>(std::floor(coordinate * size - 0.5f)), 0, size - 1);
    };
    const auto last = [&](float coordinate, int size) { return std::min(first(coordinate, size) + 1, size - 1); };
    const int right = last(high.x, width);
    const int top = last(high.y, height);
    for (int y = first(low.y, height); y <= top; ++y) {
      for (int x = first(low.x, width); x <= right; ++x) {
        if (!at(x, y)) return false;
      }
    }
    return true;
  }
};

}  // namespace

SkinnedRenderer::Cover skinCoverOf(const std::vector<std::shared_ptr<Texture>>& masks) {
  return coverOf(masks, [](const Vertex& vertex) { return vertex.uv; });
}

SkinnedRenderer::Cover coverOf(const std::vector<std::shared_ptr<Texture>>& masks, MapPlace place) {
  auto texels = std::make_shared<HiddenTexels>();
  for (const std::shared_ptr<Texture>& mask : masks) {
    if (!mask || mask->isBlank() || mask->width() == 0) continue;
    // Width 0 means that no mask has been taken yet; the first usable one sets the size.
    if (texels->width == 0)
      *texels = {mask->width(), mask->height(), std::vector<bool>(mask->width() * mask->height())};
    if (mask->width() != texels->width || mask->height() != texels->height) continue;
    const Bitmap& pixels = mask->pixels();
    for (int y = 0; y < texels->height; ++y) {
      for (int x = 0; x < texels->width; ++x) {
        if (pixels.at(x, y).r == 0) texels->hidden[static_cast<std::size_t>(y) * texels->width + x] = true;
      }
    }
  }
  // With nothing hidden, or no usable mask, the cover is empty and there is no function to call
  // for each triangle.
  if (std::ranges::find(texels->hidden, true) == texels->hidden.end()) return {};
  return [texels, place = std::move(place)](const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 first = place(a), second = place(b), third = place(c);
    // The box reaches beyond the triangle, so a triangle may be kept although it is hidden, but
    // one with a visible texel is not dropped.
    return texels->covers(min(min(first, second), third), max(max(first, second), third));
  };
}

}  // namespace lumbreck
