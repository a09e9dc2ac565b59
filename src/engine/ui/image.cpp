/*
 * Builds the triangles that show a sprite or a plain colour over a box. `Image::trace` pairs the
 * box with the sprite's part of its texture, fits the two to the aspect, and then takes one of
 * five routes: sweep, partial quad, nine slices, rounded corners or plain quad. The fill is tested
 * first, so a partly filled image ignores its border and corner radius. Area and texture part
 * travel together as a `Patch`, which lets a route find the texture coordinate of a point it
 * places.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include "engine/ui/stencil.h"

namespace lumbreck::ui {
namespace {

constexpr float kReferencePixelsPerUnit = 100;

/// A rectangle and the part of a texture that it shows.
struct Patch {
  Rect area;
  Rect uv{{0, 0}, {1, 1}};

  Vec2 uvAt(Vec2 point) const { return uv.min + uv.size() * (point - area.min) / area.size(); }
};

Rect portion(const Rect& rect, const Rect& fractions) {
  return {rect.min + rect.size() * fractions.min, rect.min + rect.size() * fractions.max};
}

Patch withAspect(Patch patch, Vec2 pictureSize, Aspect aspect) {
  if (aspect == Aspect::Stretch) return patch;
  const Vec2 ratio = patch.area.size() / pictureSize;
  // For a 200 by 100 box and a square picture of 100, the ratio is (2, 1). `Contain` gives (0.5,
  // 1) and narrows the area to its middle 100 units; `Cover` gives (1, 0.5) and shows the middle
  // half of the texture's height.
  const Vec2 share =
      aspect == Aspect::Contain ? std::min(ratio.x, ratio.y) / ratio : ratio / std::max(ratio.x, ratio.y);
  Rect& narrowed = aspect == Aspect::Contain ? patch.area : patch.uv;
  narrowed = portion(narrowed, {kCenter - share * 0.5f, kCenter + share * 0.5f});
  return patch;
}

Rect uncovered(Fill fill, float amount) {
  switch (fill) {
    case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
    case Fill::FromBottom: return {{0, 0}, {1, amount}};
    case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
    // `FromLeft` ends here; `trace` handles `Whole` and `Clockwise` without this function.
    default: return {{0, 0}, {amount, 1}};
  }
}

/// A fan from the middle, from twelve o'clock.
void traceSweep(Stencil& stencil, const Patch& patch, float degrees) {
  // Steps of 45 degrees put a rim vertex on each corner of the box, so the triangles between them
  // follow its straight edges.
  constexpr float kStepDegrees = 45;
  const auto addRimVertex = [&](float angle) {
    const Vec2 direction(sinDegrees(angle), cosDegrees(angle));
    // Stretches the direction to the edge of a unit square: at 45 degrees (0.707, 0.707) times
    // 0.707 is (0.5, 0.5), the corner.
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    const Vec2 point = patch.area.center() + patch.area.size() * direction * reach;
    return stencil.addVertex(point, patch.uvAt(point));
  };
  const std::uint32_t middle = stencil.addVertex(patch.area.center(), patch.uv.center());
  std::uint32_t last = addRimVertex(0);
  // The last step is cut short: 100 degrees gives rim vertices at 45, 90 and 100. Zero degrees
  // adds no triangle.
  for (int step = 0; step * kStepDegrees < degrees; ++step) {
    const std::uint32_t next = addRimVertex(std::min(degrees, (step + 1) * kStepDegrees));
    stencil.addTriangle(middle, last, next);
    last = next;
  }
}

/// Borders that would meet shrink together, so that corners keep their shape.
void traceSliced(Stencil& stencil, const Patch& patch, const Sprite& sprite, float density) {
  const Vec2 nearPixels(sprite.border.x, sprite.border.y);
  const Vec2 farPixels(sprite.border.z, sprite.border.w);
  // The scale at which opposite borders just touch. An axis without borders divides to infinity
  // and so sets no limit.
  const Vec2 room = patch.area.size() / (nearPixels + farPixels);
  // One scale serves both axes. Borders of 20 and 20 pixels in a box 30 wide allow 0.75, which
  // wins over a natural scale of 1.
  const float unitsPerPixel = std::min({kReferencePixelsPerUnit / (sprite.pixelsPerUnit * density), room.x, room.y});
  const Vec2 uvPerPixel = patch.uv.size() / sprite.pixelSize();
  const auto cuts = [&](const Rect& rect, Vec2 perPixel) {
    return std::array{rect.min, rect.min + nearPixels * perPixel, rect.max - farPixels * perPixel, rect.max};
  };
  const std::array points = cuts(patch.area, Vec2(unitsPerPixel));
  const std::array uvs = cuts(patch.uv, uvPerPixel);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      stencil.addQuad({{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}},
                      {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
    }
  }
}

/// A fan with a fringe one pixel wide that fades to nothing.
void traceRounded(Stencil& stencil, const Patch& patch, float cornerRadius) {
  const Vec2 half = patch.area.size() * 0.5f;
  const float radius = std::min({cornerRadius, half.x, half.y});
  // The size of one screen pixel in the units of the box.
  const float pixel = 1 / stencil.placement().scale().x;
  // More steps for a larger corner on screen: a radius of 16 pixels gets 8. There are at least 2,
  // so the division by `steps` below holds.
  const int steps = 2 + static_cast<int>(std::sqrt(radius / pixel) * 1.5f);
  const std::uint32_t middle = stencil.addVertex(patch.area.center(), patch.uv.center());
  // Clockwise from the top right, to match the angles, which start at the top and turn 90 degrees
  // per corner.
  constexpr std::array<Vec2, 4> kCornerSigns{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 center = patch.area.center() + (half - radius) * kCornerSigns[corner];
    for (int step = 0; step <= steps; ++step) {
      const float angle = 90 * (corner + static_cast<float>(step) / steps);
      const Vec2 outward(sinDegrees(angle), cosDegrees(angle));
      // The fringe lies half a pixel to either side of the true edge. Its outer vertex repeats the
      // inner texture coordinate, so it does not reach beyond the sprite's part.
      const Vec2 inner = center + outward * (radius - pixel / 2);
      stencil.addVertex(inner, patch.uvAt(inner));
      stencil.addVertex(inner + outward * pixel, patch.uvAt(inner), false);
    }
  }
  const int count = 4 * (steps + 1);
  for (int index = 0; index < count; ++index) {
    // Vertices follow the middle in pairs, inner then outer, so nothing else may be added between
    // them. The remainder below joins the last pair to the first.
    const std::uint32_t here = middle + 1 + 2 * index;
    const std::uint32_t next = middle + 1 + 2 * ((index + 1) % count);
    stencil.addTriangle(middle, here, next);
    stencil.addTriangle(here, here + 1, next + 1);
    stencil.addTriangle(here, next + 1, next);
  }
}

}  // namespace

SpritePtr spriteOf(std::shared_ptr<Texture> texture, Vec4 border) {
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .border = border});
}

SpritePtr spriteOf(Bitmap pixels, Vec4 border) {
  return spriteOf(std::make_shared<Texture>(std::move(pixels), Sampling{.mipmaps = true}), border);
}

void Image::trace(Stencil& stencil) const {
  Patch patch{stencil.placement().rect};
  // `withAspect` and `uvAt` divide by this size, so an empty box must stop here.
  if (patch.area.size().x <= 0 || patch.area.size().y <= 0) return;
  const Sprite* shown = shownSprite().get();
  stencil.useTexture(shown ? shown->texture : nullptr);
  // Without a sprite there is no picture size to keep, so the aspect has no effect.
  if (shown) patch = withAspect({patch.area, shown->uv}, shown->pixelSize(), aspect);

  if (fill == Fill::Clockwise) {
    traceSweep(stencil, patch, 360 * clamp01(fillAmount));
  } else if (fill != Fill::Whole) {
    const Rect fractions = uncovered(fill, clamp01(fillAmount));
    stencil.addQuad(portion(patch.area, fractions), portion(patch.uv, fractions));
  } else if (shown && shown->border != Vec4()) {
    traceSliced(stencil, patch, *shown, borderDensity);
  } else if (cornerRadius > 0) {
    traceRounded(stencil, patch, cornerRadius);
  } else {
    stencil.addQuad(patch.area, patch.uv);
  }
}

}  // namespace lumbreck::ui
