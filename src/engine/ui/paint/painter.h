// The one way to draw sprites, signs and other flat pictures in code. A painter may be used on any thread.
//
//     ui::Painter painter({100, 100}, 2);   // 100 × 100 units at 2 pixels each
//     const ui::Shape disc = ui::Shape::circle({50, 52}, 40);
//     painter.shadow(disc, kShade, 6, {0, -3}).fill(disc, ui::Paint::vertical(kGold, kAmber)).stroke(disc, 3, kBrown);
//     painter.text("5", disc.bounds(), {.size = 50, .bold = true}, kBrown);
//     coin = painter.sprite();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/paint/shape.h"
#include "engine/ui/text/text_layout.h"

namespace lumbreck::ui {

/// The share of a picture made for a screen 1080 pixels high that this screen shows, at most 1. Its shorter side is
/// its height in either orientation.
float screenShareOfReferenceHeight();

/// What a shape is filled with. A plain colour is one.
class Paint {
 public:
  /// The colour at a point of a shape with those bounds.
  using Function = std::function<Color(Vec2 point, const Rect& bounds)>;

  Paint(Color color) : color_(color) {}  // NOLINT(google-explicit-constructor)
  /// It may refer to the caller's variables, and is called from several threads at once.
  explicit Paint(Function function) : function_(std::move(function)), mayBorrow_(true) {}

  /// Across whatever shape it fills.
  static Paint vertical(Color top, Color bottom);
  static Paint horizontal(Color left, Color right);
  static Paint linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Paint radial(Vec2 center, float radius, Color inner, Color outer);

  Color at(Vec2 point, const Rect& bounds) const { return function_ ? function_(point, bounds) : color_; }
  bool mayBorrow() const { return mayBorrow_; }

 private:
  static Paint selfContained(Function function);

  Color color_;
  Function function_;
  bool mayBorrow_ = false;
};

/// Draws in units, from the bottom left with y up; each stroke goes over what is there. Strokes are only noted, and
/// become pixels when those are needed, so a picture that is never shown costs next to nothing.
class Painter {
 public:
  /// Starts clear. A sprite from it measures `size` canvas units whatever the density.
  explicit Painter(Vec2 size, float pixelsPerUnit = 1);

  Vec2 size() const { return size_; }
  /// The whole picture as a shape.
  Shape frame(float cornerRadius = 0) const { return Shape::box({}, size_, cornerRadius); }

  /// Covers everything.
  Painter& fill(const Paint& paint);
  Painter& fill(const Shape& shape, const Paint& paint);
  /// A line centred on the shape's edge.
  Painter& stroke(const Shape& shape, float width, const Paint& paint);
  /// A line just inside the shape's edge.
  Painter& border(const Shape& shape, float width, const Paint& paint);
  /// The shape with its edge fading over `blur` to either side: a soft shadow or a glow.
  Painter& shadow(const Shape& shape, const Paint& paint, float blur, Vec2 offset = {});
  /// Back to clear.
  Painter& erase(const Shape& shape);
  Painter& text(std::string_view text, const Rect& box, const TextStyle& style, const Paint& paint);
  /// Another picture, stretched over `box`.
  Painter& picture(const Bitmap& source, const Rect& box, Color tint = kWhite);
  /// Keeps all later strokes inside `shape`, until it is called with none.
  Painter& clip(std::optional<Shape> shape);

  Bitmap bitmap() const;
  /// With mipmaps; for signs and other surfaces in the world.
  std::shared_ptr<Texture> texture(bool repeats = false) const;
  /// `border` is the nine-slice border in units: all round, or left, bottom, right and top. A screen less than 1080
  /// pixels high shows fewer pixels than that, and the sprite has no more than it shows, at its drawn size.
  std::shared_ptr<Sprite> sprite(float border = 0) const { return sprite(Vec4(border)); }
  std::shared_ptr<Sprite> sprite(Vec4 border) const;

 private:
  class Band;
  using Stroke = std::function<void(Band&)>;

  Painter& add(const Paint& paint, Stroke stroke);
  /// The same picture with `scale` times the pixels along each side.
  std::shared_ptr<Texture> textureAtScale(float scale) const;
  /// Hands over the finished rows, a few at a time and from several threads.
  void paintBands(const std::function<void(const Band&)>& take) const;

  Vec2 size_;
  float pixelsPerUnit_;
  int width_;
  int height_;
  /// What lies under the strokes, premultiplied by alpha. Empty until a paint that could not wait has been used.
  std::vector<Color> settled_;
  std::vector<Stroke> strokes_;
  /// Glyphs are rendered for the density at which they were added.
  bool hasText_ = false;
  std::shared_ptr<const Shape> clip_;
};

}  // namespace lumbreck::ui
