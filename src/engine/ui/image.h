// A sprite, or a plain colour, over a box.
#pragma once

#include <memory>
#include <utility>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace lumbreck::ui {

using SpritePtr = std::shared_ptr<Sprite>;

/// A sprite of a whole texture, such as one that a camera draws into.
SpritePtr spriteOf(std::shared_ptr<Texture> texture, Vec4 border = {});
/// The same from pixels, with mipmaps so that it stays smooth when shown small.
SpritePtr spriteOf(Bitmap pixels, Vec4 border = {});

/// How an image is uncovered as its `fillAmount` grows.
enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// How a sprite meets a box of another shape.
enum class Aspect {
  Stretch,
  /// Keeps its proportions inside the box.
  Contain,
  /// Keeps its proportions and is cropped to the box.
  Cover
};

class Image : public Graphic {
 public:
  explicit Image(SpritePtr sprite = {}) : sprite(std::move(sprite)) { takesTouches = true; }

  /// None is plain white. One with a border is nine-sliced.
  SpritePtr sprite;
  /// Shown in place of `sprite` while it is set.
  SpritePtr overrideSprite;
  /// The nine-slice border is shown this many times smaller.
  float borderDensity = 1;
  Aspect aspect = Aspect::Stretch;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  /// Rounds off an image that is neither sliced nor filled, smoothly at any scale; a large one makes a pill or a disc.
  float cornerRadius = 0;

  const SpritePtr& shownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  void trace(Stencil& stencil) const override;
};

}  // namespace lumbreck::ui
