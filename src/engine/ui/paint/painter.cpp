/*
 * Records drawing calls as strokes and turns them into pixels on demand. Every drawing method ends
 * in `add`, which binds the current clip to the stroke; `paintBands` later replays the strokes in
 * order over separate bands of rows, on several threads. Colours stay premultiplied until `bitmap`
 * converts them. A paint that may refer to the caller's variables cannot wait, so it makes `add`
 * paint at once into settled pixels, on which later strokes build. Textures and sprites without
 * settled pixels keep a copy of the painter and are painted later.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/platform/screen.h"
#include "engine/ui/text/font.h"

namespace lumbreck::ui {
namespace {

/// Enough to be worth a thread, and few enough to stay in the cache through all strokes.
constexpr int kPixelsInBand = 12000;

Color premultiplied(Color color) { return color.shaded(color.a); }
// Divides by alpha, so callers must first rule out an alpha of zero.
Color straight(Color premultiplied) { return premultiplied.shaded(1 / premultiplied.a); }

/// Blends by how much of each colour shows, so that fading to clear does not pass through grey.
Color gradient(Color from, Color to, float t) {
  // Halfway from opaque red to clear, the premultiplied blend is red 0.5 with alpha 0.5, which is
  // full red again once divided.
  const Color blended = lerp(premultiplied(from), premultiplied(to), t);
  return blended.a > 0 ? straight(blended) : kClear;
}

Color sample(const Bitmap& source, Vec2 uv) {
  const Vec2 last(source.width() - 1, source.height() - 1);
  // Texel centres lie at half steps: in a source 4 wide, a uv of 0.5 gives 1.5, midway between
  // texels 1 and 2. The clamp repeats the edge texels outward.
  const Vec2 texel = glm::clamp(uv * (last + 1.f) - 0.5f, Vec2(), last);
  const Vec2 low = glm::floor(texel);
  const Vec2 high = glm::ceil(texel);
  const auto row = [&](float y) {
    return gradient(unpack(source.at(static_cast<int>(low.x), static_cast<int>(y))),
                    unpack(source.at(static_cast<int>(high.x), static_cast<int>(y))), texel.x - low.x);
  };
  return gradient(row(low.y), row(high.y), texel.y - low.y);
}

float inkAt(const GlyphPicture& glyph, Vec2 pixel) {
  // The area visited around a glyph is a pixel wider than its picture, so points outside must be
  // caught before the array is indexed.
  if (!Rect{{}, Vec2(glyph.width, glyph.height)}.contains(pixel)) return 0;
  return static_cast<float>(glyph.coverage[static_cast<int>(pixel.y) * glyph.width + static_cast<int>(pixel.x)]) / 255;
}

/// Gives the clear pixels of one row or column the colour of a shown one beside them, within `reach`.
void bleedAlong(Color32* first, int count, std::ptrdiff_t stride, int reach) {
  // Starts at zero, so a clear pixel at index 0 is left alone and nothing before the first pixel
  // is read.
  int left = 0;
  for (int index = 0; index < count; ++index) {
    Color32& pixel = first[index * stride];
    if (pixel != pack(kClear)) {
      left = reach;
    } else if (left > 0) {
      --left;
      pixel = first[(index - 1) * stride];
      // Only the colour is copied; the pixel stays invisible.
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
    // Each direction is a pass of its own, since a pass only carries colour forward. The column
    // passes also start from pixels coloured by the row passes, which fills the corners.
    bleedAlong(&bitmap.at(width - 1, y), width, -1, kReach);
  }
  for (int x = 0; x < width; ++x) {
    bleedAlong(&bitmap.at(x, 0), height, width, kReach);
    bleedAlong(&bitmap.at(x, height - 1), height, -width, kReach);
  }
}

/// Smaller pictures cost little, and keep every edge on the pixel where it was drawn.
constexpr int kFewestPixelsToShrink = 64 * 64;

/// Each pixel of the result is the average of the source's pixels under it.
Bitmap shrunk(const Bitmap& source, int width, int height) {
  // Source pixels count by the area they share with the result's pixel. From 3 pixels to 2 the
  // step is 1.5, so the first result takes source pixel 0 with weight 1 and pixel 1 with weight
  // 0.5.
  const float stepX = static_cast<float>(source.width()) / static_cast<float>(width);
  const float stepY = static_cast<float>(source.height()) / static_cast<float>(height);
  Bitmap result(width, height);
  Jobs::parallelFor(height, [&](int y) {
    const float top = static_cast<float>(y) * stepY;
    for (int x = 0; x < width; ++x) {
      const float left = static_cast<float>(x) * stepX;
      Vec4 sum{};
      float total = 0;
      for (int sy = static_cast<int>(top); sy < source.height() && static_cast<float>(sy) < top + stepY; ++sy) {
        const float wy = std::min(static_cast<float>(sy + 1), top + stepY) - std::max(static_cast<float>(sy), top);
        for (int sx = static_cast<int>(left); sx < source.width() && static_cast<float>(sx) < left + stepX; ++sx) {
          const float wx = std::min(static_cast<float>(sx + 1), left + stepX) - std::max(static_cast<float>(sx), left);
          const Color32 pixel = source.at(sx, sy);
          sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (wx * wy);
          total += wx * wy;
        }
      }
      // Rounded first, because the conversion to bytes cuts off the fraction.
      const Vec4 mean = glm::round(sum / total);
      result.at(x, y) = Color32{static_cast<std::uint8_t>(mean.x), static_cast<std::uint8_t>(mean.y),
                                static_cast<std::uint8_t>(mean.z), static_cast<std::uint8_t>(mean.w)};
    }
  });
  return result;
}

}  // namespace

float screenShareOfReferenceHeight() {
  constexpr float kReferenceHeight = 1080;
  const float shorter = static_cast<float>(std::min(Screen::width(), Screen::height()));
  // A shorter side of 720 gives 0.667 and one of 2160 gives 1. A screen without a size yet counts
  // as full.
  return shorter > 0 ? std::min(1.f, shorter / kReferenceHeight) : 1.f;
}

// For functions that hold copies of what they use. Clearing the flag lets their strokes wait,
// which the public constructor for functions does not allow.
Paint Paint::selfContained(Function function) {
  Paint paint(std::move(function));
  paint.mayBorrow_ = false;
  return paint;
}

Paint Paint::vertical(Color top, Color bottom) {
  return selfContained([=](Vec2 p, const Rect& bounds) {
    return gradient(bottom, top, fractionBetween(bounds.min.y, bounds.max.y, p.y));
  });
}

Paint Paint::horizontal(Color left, Color right) {
  return selfContained([=](Vec2 p, const Rect& bounds) {
    return gradient(left, right, fractionBetween(bounds.min.x, bounds.max.x, p.x));
  });
}

Paint Paint::linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  return selfContained([=](Vec2 p, const Rect&) {
    // The point is projected onto the line: from (0, 0) to (10, 0), the point (5, 7) gives 50 /
    // 100 = 0.5. The two ends must differ, as their squared distance is the divisor.
    return gradient(fromColor, toColor, dot(p - from, to - from) / lengthSquared(to - from));
  });
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
  return selfContained([=](Vec2 p, const Rect&) { return gradient(inner, outer, distance(p, center) / radius); });
}

/// Some rows of the picture while they are painted.
class Painter::Band {
 public:
  Band(const Painter& painter, int firstRow, int endRow)
      : pixelsPerUnit_(painter.pixelsPerUnit_),
        rows_{{0, firstRow}, {painter.width_, endRow}},
        width_(painter.width_),
        start_(static_cast<std::ptrdiff_t>(firstRow) * width_),
        pixels_(static_cast<std::size_t>(endRow - firstRow) * width_, kClear) {
    // A band begins with what is already settled in its rows, so that strokes added since then go
    // over it.
    if (!painter.settled_.empty()) std::copy_n(painter.settled_.begin() + start_, pixels_.size(), pixels_.begin());
  }

  /// Where its pixels begin in the whole picture.
  std::ptrdiff_t start() const { return start_; }
  /// Premultiplied by alpha.
  const std::vector<Color>& pixels() const { return pixels_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Distances are negative inside a shape. The edge itself gives 0.5, and the ramp is one pixel
  // wide at any density: at 2 pixels per unit, a point 0.125 units outside gives 0.25.
  float coverage(float distance) const { return clamp01(0.5f - distance * pixelsPerUnit_); }
  float unclipped(Vec2 point) const { return clip ? coverage(clip->distance(point)) : 1; }

  template <class Visit>
  void forEachPixel(const Rect& area, Visit visit) {
    // One pixel of margin takes in the soft edge. Clamping to the band's rows makes the range
    // empty when the area lies wholly outside them.
    const glm::ivec2 first(glm::clamp(glm::floor(area.min * pixelsPerUnit_) - 1.f, rows_.min, rows_.max));
    const glm::ivec2 end(glm::clamp(glm::ceil(area.max * pixelsPerUnit_) + 1.f, rows_.min, rows_.max));
    for (int y = first.y; y < end.y; ++y) {
      // The rows are counted in the whole picture, while the vector begins at this band's first
      // pixel.
      Color* row = &pixels_[static_cast<std::ptrdiff_t>(y) * width_ - start_];
      for (int x = first.x; x < end.x; ++x) visit(row[x], (Vec2(x, y) + 0.5f) / pixelsPerUnit_);
    }
  }

  /// Lays `paint` on the pixels of an area, each by its share.
  template <class ShareAt>
  void cover(const Rect& area, const Paint& paint, const Rect& paintBounds, ShareAt shareAt) {
    forEachPixel(area, [&](Color& pixel, Vec2 point) {
      const float share = shareAt(point);
      if (share <= 0) return;
      const Color color = paint.at(point, paintBounds);
      const float alpha = color.a * share * unclipped(point);
      // The paint goes over what is there. Setting alpha to 1 before scaling yields a
      // premultiplied colour whose alpha is exactly `alpha`.
      pixel = color.withAlpha(1) * alpha + pixel * (1 - alpha);
    });
  }

  // Set anew by each stroke before it draws; it points into the shape that the stroke keeps alive.
  const Shape* clip = nullptr;

 private:
  float pixelsPerUnit_;
  Rect rows_;
  int width_;
  std::ptrdiff_t start_;
  std::vector<Color> pixels_;
};

Painter::Painter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      width_(std::max(1, roundHalfAwayFromZero(size.x * pixelsPerUnit))),
      height_(std::max(1, roundHalfAwayFromZero(size.y * pixelsPerUnit))) {}

Painter& Painter::add(const Paint& paint, Stroke stroke) {
  // The stroke shares ownership of the clip of this moment, so a later call to `clip` does not
  // change strokes already noted.
  strokes_.emplace_back([clip = clip_, stroke = std::move(stroke)](Band& band) {
    band.clip = clip.get();
    stroke(band);
  });
  if (!paint.mayBorrow()) return *this;
  // Fills with clear the first time only; afterwards the size already fits and the pixels stay.
  settled_.resize(static_cast<std::size_t>(width_) * height_, kClear);
  // Reading and writing the same vector from several threads works here because a band touches no
  // rows but its own.
  paintBands([this](const Band& band) { std::ranges::copy(band.pixels(), settled_.begin() + band.start()); });
  // These strokes are now part of the settled pixels and would be laid on twice if kept.
  strokes_.clear();
  return *this;
}

// `take` runs on several threads at once and must write only to the rows of its band. A picture
// 200 wide gets bands of 60 rows, so a height of 100 makes two, the second with 40.
void Painter::paintBands(const std::function<void(const Band&)>& take) const {
  const int rows = std::max(kPixelsInBand / width_, 1);
  Jobs::parallelFor((height_ + rows - 1) / rows, [&](int index) {
    Band band(*this, index * rows, std::min((index + 1) * rows, height_));
    for (const Stroke& stroke : strokes_) stroke(band);
    take(band);
  });
}

Painter& Painter::fill(const Paint& paint) {
  return add(paint,
             [paint, all = Rect{{}, size_}](Band& band) { band.cover(all, paint, all, [](Vec2) { return 1.f; }); });
}

Painter& Painter::fill(const Shape& shape, const Paint& paint) {
  return add(paint, [=](Band& band) {
    band.cover(shape.bounds(), paint, shape.bounds(), [&](Vec2 point) { return band.coverage(shape.distance(point)); });
  });
}

Painter& Painter::stroke(const Shape& shape, float width, const Paint& paint) {
  return fill(shape.outlined(width), paint);
}

Painter& Painter::border(const Shape& shape, float width, const Paint& paint) {
  // Moving the edge inward by half the width keeps the line inside: with a width of 4 its centre
  // lies 2 inside, and it reaches from the edge to 4.
  return stroke(shape.grown(-width / 2), width, paint);
}

Painter& Painter::shadow(const Shape& shape, const Paint& paint, float blur, Vec2 offset) {
  const Shape cast = shape.moved(offset);
  if (blur <= 0) return fill(cast, paint);
  // The area is grown by the blur because the fade reaches that far outside, while the paint is
  // still measured across the shape itself.
  return add(paint, [=, area = cast.grown(blur).bounds()](Band& band) {
    band.cover(area, paint, cast.bounds(), [&](Vec2 point) { return smoothStep(blur, -blur, cast.distance(point)); });
  });
}

Painter& Painter::erase(const Shape& shape) {
  // The clip is merged into the shape because this stroke goes through the pixels directly and not
  // through `cover`, which is where the band's clip is applied.
  return add(kClear, [erased = clip_ ? shape & *clip_ : shape](Band& band) {
    band.forEachPixel(erased.bounds(),
                      [&](Color& pixel, Vec2 point) { pixel = pixel * (1 - band.coverage(erased.distance(point))); });
  });
}

Painter& Painter::text(std::string_view text, const Rect& box, const TextStyle& style, const Paint& paint) {
  hasText_ = true;
  const TextLayout layout = layOutText(text, style, box.size());
  const Rect bounds{box.min + layout.bounds.min, box.min + layout.bounds.max};
  for (const TextLayout::Character& character : layout.characters) {
    const Vec2 pen = (box.min + character.pen) * pixelsPerUnit_;
    const GlyphPicture glyph =
        Font::render(character.code, style.bold, layout.size * pixelsPerUnit_, glm::fract(pen.x));
    const Vec2 corner(std::floor(pen.x) + static_cast<float>(glyph.left),
                      std::round(pen.y) + static_cast<float>(glyph.bottom));
    const Rect area{corner / pixelsPerUnit_, (corner + Vec2(glyph.width, glyph.height)) / pixelsPerUnit_};
    add(paint, [=](Band& band) {
      band.cover(area, paint, bounds, [&](Vec2 point) { return inkAt(glyph, point * band.pixelsPerUnit() - corner); });
    });
  }
  return *this;
}

Painter& Painter::picture(const Bitmap& source, const Rect& box, Color tint) {
  if (source.width() == 0 || source.height() == 0) return *this;
  // The paint borrows `source`, `box` and `tint`, so the picture is drawn before this call returns
  // and none of them has to outlive it.
  return fill(Shape::box(box.min, box.max),
              Paint([&](Vec2 point, const Rect&) { return sample(source, (point - box.min) / box.size()) * tint; }));
}

Painter& Painter::clip(std::optional<Shape> shape) {
  // A new object is made each time instead of changing the old one, which earlier strokes may
  // still share.
  clip_ = shape ? std::make_shared<Shape>(std::move(*shape)) : nullptr;
  return *this;
}

// Replays the strokes without using them up, so it can be called again and drawing can go on
// afterwards.
Bitmap Painter::bitmap() const {
  Bitmap bitmap(width_, height_);
  paintBands([&](const Band& band) {
    std::ranges::transform(band.pixels(), bitmap.data() + band.start(),
                           [](Color pixel) { return pack(pixel.a > 0 ? straight(pixel) : kClear); });
  });
  // Needs the finished picture, since its columns run across the bands.
  bleedIntoClearPixels(bitmap);
  return bitmap;
}

std::shared_ptr<Texture> Painter::texture(bool repeats) const {
  const Sampling sampling{.repeat = repeats, .mipmaps = true};
  if (!settled_.empty()) return std::make_shared<Texture>(bitmap(), sampling);
  // The copy holds the strokes noted so far; what is drawn afterwards does not reach this texture.
  return Texture::paintedLater(
      width_, height_, [painter = *this] { return painter.bitmap(); }, sampling);
}

std::shared_ptr<Texture> Painter::textureAtScale(float scale) const {
  const int width = std::max(1, roundHalfAwayFromZero(static_cast<float>(width_) * scale));
  const int height = std::max(1, roundHalfAwayFromZero(static_cast<float>(height_) * scale));
  if (width == width_ && height == height_) return texture();
  const Sampling sampling{.mipmaps = true};
  if (!settled_.empty()) return std::make_shared<Texture>(shrunk(bitmap(), width, height), sampling);
  // Without settled pixels or text, nothing is tied to the density yet. Otherwise the picture is
  // painted at full size and then averaged down.
  if (!hasText_) {
    // Strokes are measured in units, so they can be painted straight at the smaller size.
    Painter smaller = *this;
    smaller.pixelsPerUnit_ *= scale;
    smaller.width_ = width;
    smaller.height_ = height;
    return Texture::paintedLater(
        width, height, [smaller = std::move(smaller)] { return smaller.bitmap(); }, sampling);
  }
  return Texture::paintedLater(
      width, height, [painter = *this, width, height] { return shrunk(painter.bitmap(), width, height); }, sampling);
}

std::shared_ptr<Sprite> Painter::sprite(Vec4 border) const {
  const float scale = width_ * height_ < kFewestPixelsToShrink ? 1.f : screenShareOfReferenceHeight();
  std::shared_ptr<Texture> shown = textureAtScale(scale);
  // Taken from the rounded height that the texture really has: 400 pixels at 4 per unit, shown as
  // 267, give 2.67 per unit. Border and pixels per unit both use it, so the sprite keeps its size
  // in units.
  const float density = pixelsPerUnit_ * static_cast<float>(shown->height()) / static_cast<float>(height_);
  return std::make_shared<Sprite>(Sprite{
      .texture = std::move(shown), .border = border * density, .pixelsPerUnit = Sprite().pixelsPerUnit * density});
}

}  // namespace lumbreck::ui
