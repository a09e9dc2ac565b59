#include "engine/ui/paint/painter.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace lumbreck::ui {
namespace {

Color premultiplied(Color color) { return color.shaded(color.a); }
Color straight(Color premultiplied) { return premultiplied.shaded(1 / premultiplied.a); }

/// Blends by how much of each colour shows, so that fading to clear does not pass through grey.
Color gradient(Color from, Color to, float t) {
  const Color blended = lerp(premultiplied(from), premultiplied(to), t);
  return blended.a > 0 ? straight(blended) : kClear;
}

Color sample(const Bitmap& source, Vec2 uv) {
  const Vec2 last(source.width() - 1, source.height() - 1);
  const Vec2 texel = glm::clamp(uv * (last + 1.f) - 0.5f, Vec2(), last);
  const Vec2 low = glm::floor(texel);
  const Vec2 high = glm::ceil(texel);
  const auto row = [&](float y) {
    return gradient(unpack(source.at(static_cast<int>(low.x), static_cast<int>(y))),
                    unpack(source.at(static_cast<int>(high.x), static_cast<int>(y))), texel.x - low.x);
  };
  return gradient(row(low.y), row(high.y), texel.y - low.y);
}

/// Gives the clear pixels of one row or column the colour of a shown one beside them, within `reach`.
void bleedAlong(Color32* first, int count, std::ptrdiff_t stride, int reach) {
  int left = 0;
  for (int index = 0; index < count; ++index) {
    Color32& pixel = first[index * stride];
    if (pixel != pack(kClear)) {
      left = reach;
    } else if (left > 0) {
      --left;
      pixel = first[(index - 1) * stride];
      pixel.a = 0;
    }
  }
}

/// Filtering mixes in the colour of clear pixels; left black, they would give every shape a dark fringe.
void bleedIntoClearPixels(Bitmap& bitmap) {
  constexpr int kReach = 8;
  const int width = bitmap.width();
  const int height = bitmap.height();
  for (int y = 0; y < height; ++y) {
    bleedAlong(&bitmap.at(0, y), width, 1, kReach);
    bleedAlong(&bitmap.at(width - 1, y), width, -1, kReach);
  }
  for (int x = 0; x < width; ++x) {
    bleedAlong(&bitmap.at(x, 0), height, width, kReach);
    bleedAlong(&bitmap.at(x, height - 1), height, -width, kReach);
  }
}

}  // namespace

Paint Paint::vertical(Color top, Color bottom) {
  return Paint([=](Vec2 p, const Rect& bounds) {
    return gradient(bottom, top, fractionBetween(bounds.min.y, bounds.max.y, p.y));
  });
}

Paint Paint::horizontal(Color left, Color right) {
  return Paint([=](Vec2 p, const Rect& bounds) {
    return gradient(left, right, fractionBetween(bounds.min.x, bounds.max.x, p.x));
  });
}

Paint Paint::linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  return Paint([=](Vec2 p, const Rect&) {
    return gradient(fromColor, toColor, dot(p - from, to - from) / lengthSquared(to - from));
  });
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
  return Paint([=](Vec2 p, const Rect&) { return gradient(inner, outer, distance(p, center) / radius); });
}

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      width_(std::max(1, roundHalfAwayFromZero(size.x * pixelsPerUnit))),
      height_(std::max(1, roundHalfAwayFromZero(size.y * pixelsPerUnit))),
      pixels_(static_cast<std::size_t>(width_) * height_, kClear) {}

template <class Visit>
void Painter::forEachPixel(const Rect& area, Visit visit) {
  const Vec2 limit(width_, height_);
  const Vec2 first = glm::clamp(glm::floor(area.min * pixelsPerUnit_) - 1.f, Vec2(), limit);
  const Vec2 end = glm::clamp(glm::ceil(area.max * pixelsPerUnit_) + 1.f, Vec2(), limit);
  for (int y = static_cast<int>(first.y); y < static_cast<int>(end.y); ++y) {
    for (int x = static_cast<int>(first.x); x < static_cast<int>(end.x); ++x) {
      visit(pixels_[static_cast<std::size_t>(y) * width_ + x], (Vec2(x, y) + 0.5f) / pixelsPerUnit_);
    }
  }
}

void Painter::blend(Color& pixel, Vec2 point, Color color, float share) const {
  const float alpha = color.a * share * (clip_ ? coverage(clip_->distance(point)) : 1);
  pixel = color.withAlpha(1) * alpha + pixel * (1 - alpha);
}

Painter& Painter::fill(const Paint& paint) {
  const Rect all{{}, size_};
  forEachPixel(all, [&](Color& pixel, Vec2 point) { blend(pixel, point, paint.at(point, all), 1); });
  return *this;
}

Painter& Painter::fill(const Shape& shape, const Paint& paint) {
  forEachPixel(shape.bounds(), [&](Color& pixel, Vec2 point) {
    const float share = coverage(shape.distance(point));
    if (share > 0) blend(pixel, point, paint.at(point, shape.bounds()), share);
  });
  return *this;
}

Painter& Painter::stroke(const Shape& shape, float width, const Paint& paint) {
  return fill(shape.outlined(width), paint);
}

Painter& Painter::border(const Shape& shape, float width, const Paint& paint) {
  return stroke(shape.grown(-width / 2), width, paint);
}

Painter& Painter::shadow(const Shape& shape, const Paint& paint, float blur, Vec2 offset) {
  const Shape cast = shape.moved(offset);
  if (blur <= 0) return fill(cast, paint);
  forEachPixel(cast.grown(blur).bounds(), [&](Color& pixel, Vec2 point) {
    const float share = smoothStep(blur, -blur, cast.distance(point));
    if (share > 0) blend(pixel, point, paint.at(point, cast.bounds()), share);
  });
  return *this;
}

Painter& Painter::erase(const Shape& shape) {
  const Shape erased = clip_ ? shape & *clip_ : shape;
  forEachPixel(erased.bounds(),
               [&](Color& pixel, Vec2 point) { pixel = pixel * (1 - coverage(erased.distance(point))); });
  return *this;
}

Painter& Painter::text(std::string_view text, const Rect& box, const TextStyle& style, const Paint& paint) {
  const TextLayout layout = layOutText(text, style, box.size());
  const Rect bounds{box.min + layout.bounds.min, box.min + layout.bounds.max};
  for (const TextLayout::Character& character : layout.characters) {
    const Vec2 pen = (box.min + character.pen) * pixelsPerUnit_;
    const GlyphPicture glyph =
        Font::render(character.code, style.bold, layout.size * pixelsPerUnit_, glm::fract(pen.x));
    const Vec2 corner(std::floor(pen.x) + static_cast<float>(glyph.left),
                      std::round(pen.y) + static_cast<float>(glyph.bottom));
    const Rect inGlyph{{}, Vec2(glyph.width, glyph.height)};
    forEachPixel({corner / pixelsPerUnit_, (corner + inGlyph.max) / pixelsPerUnit_}, [&](Color& pixel, Vec2 point) {
      const Vec2 at = point * pixelsPerUnit_ - corner;
      if (!inGlyph.contains(at)) return;
      const std::uint8_t ink = glyph.coverage[static_cast<int>(at.y) * glyph.width + static_cast<int>(at.x)];
      blend(pixel, point, paint.at(point, bounds), static_cast<float>(ink) / 255);
    });
  }
  return *this;
}

Painter& Painter::picture(const Bitmap& source, const Rect& box, Color tint) {
  if (source.width() == 0 || source.height() == 0) return *this;
  return fill(Shape::box(box.min, box.max),
              Paint([&](Vec2 point, const Rect&) { return sample(source, (point - box.min) / box.size()) * tint; }));
}

Painter& Painter::clip(std::optional<Shape> shape) {
  clip_ = std::move(shape);
  return *this;
}

Bitmap Painter::bitmap() const {
  Bitmap bitmap(width_, height_);
  std::transform(pixels_.begin(), pixels_.end(), bitmap.data(),
                 [](Color pixel) { return pack(pixel.a > 0 ? straight(pixel) : kClear); });
  bleedIntoClearPixels(bitmap);
  return bitmap;
}

std::shared_ptr<Texture> Painter::texture(bool repeats) const {
  return std::make_shared<Texture>(bitmap(), Sampling{.repeat = repeats, .mipmaps = true});
}

std::shared_ptr<Sprite> Painter::sprite(Vec4 border) const {
  return std::make_shared<Sprite>(Sprite{.texture = texture(),
                                         .border = border * pixelsPerUnit_,
                                         .pixelsPerUnit = Sprite().pixelsPerUnit * pixelsPerUnit_});
}

}  // namespace lumbreck::ui
