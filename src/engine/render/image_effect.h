// Full-screen effects that a camera's picture goes through.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// What an effect draws with.
class ImageCanvas {
 public:
  using Image = std::shared_ptr<Texture>;

  virtual ~ImageCanvas() = default;
  /// Fills `destination` with the material's shader, which sees `source` as "_MainTex" and `pass` as the macro PASS.
  virtual void draw(const Image& source, const Image& destination, const Material& material, int pass) = 0;
  virtual void copy(const Image& source, const Image& destination) = 0;
  /// A smooth image from the pool, which gets it back when the last pointer to it is dropped.
  virtual Image temporary(int width, int height) = 0;
};

/// The running effects on a camera's object are applied in the order they were added.
class ImageEffect : public Component {
 public:
  /// Must fill `destination`.
  virtual void apply(ImageCanvas& canvas, const ImageCanvas::Image& source, const ImageCanvas::Image& destination) = 0;
  /// Whether `apply` reads each pixel of `source` only for the same pixel of `destination`, through `sourcePixel` in
  /// image.glsl, or copies it. The scene's edges can then be smoothed in the same pass.
  virtual bool readsOwnPixels() const { return false; }
};

}  // namespace lumbreck
