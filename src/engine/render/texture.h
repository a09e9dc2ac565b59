// Textures and the sprites cut from them. Neither needs a GPU until it is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/maths.h"
#include "engine/render/bitmap.h"

namespace lumbreck {

struct Sampling {
  bool repeat = false;
  bool smooth = true;
  bool mipmaps = false;
  /// The pixels are six square faces stacked from the bottom: +x, −x, +y, −y, +z, −z.
  bool cube = false;
};

class Texture {
 public:
  using Source = std::function<Bitmap()>;

  explicit Texture(Bitmap pixels, Sampling sampling = {}) : pixels_(std::move(pixels)), sampling_(sampling) {}
  /// For a camera to draw into. It takes no memory until then.
  static std::shared_ptr<Texture> blank(int width, int height, Sampling sampling = {});
  /// Costs nothing unless it is drawn or read, and keeps no pixels beside the GPU's. `source` must own what it
  /// captures, and return a picture of that size.
  static std::shared_ptr<Texture> paintedLater(int width, int height, Source source, Sampling sampling = {});
  /// For a picture that nothing reads back, such as a tile of ground: the GPU takes the pixels when it first needs
  /// them, and then only it keeps them.
  static std::shared_ptr<Texture> handedOver(Bitmap pixels, Sampling sampling = {});

  int width() const { return pixels_ ? pixels_->width() : promised_.width; }
  int height() const { return pixels_ ? pixels_->height() : promised_.height; }
  Sampling sampling() const { return sampling_; }
  bool isBlank() const { return !pixels_ && !promised_.source; }
  /// Paints them if need be, and keeps them.
  const Bitmap& pixels() const;
  /// The same without keeping them.
  void lendPixels(const std::function<void(const Bitmap&)>& use) const;
  /// For changing the picture; it is uploaded again before it is next drawn.
  Bitmap& edit();
  std::uint32_t version() const { return version_; }

  std::string name;
  /// Its maker's word that every pixel is opaque, so that a picture of it over all of the screen, as a loading screen's
  /// art, hides the scene as a plain rectangle does.
  bool isOpaque = false;

 private:
  struct Promise {
    int width = 0;
    int height = 0;
    Source source;
  };

  Bitmap paint() const;

  mutable std::optional<Bitmap> pixels_;
  Promise promised_;
  Sampling sampling_;
  std::uint32_t version_ = 0;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  /// The part of the texture, in texture coordinates.
  Rect uv{{0, 0}, {1, 1}};
  /// The nine-slice border in pixels: left, bottom, right, top.
  Vec4 border;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  Vec2 pixelSize() const { return uv.size() * Vec2(texture->width(), texture->height()); }
};

}  // namespace lumbreck
