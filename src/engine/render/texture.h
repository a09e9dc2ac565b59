// Textures and the sprites cut from them. Neither needs a GPU until it is drawn.
#pragma once

#include <cstdint>
#include <memory>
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
  explicit Texture(Bitmap pixels, Sampling sampling = {}) : pixels_(std::move(pixels)), sampling_(sampling) {}

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  Sampling sampling() const { return sampling_; }
  const Bitmap& pixels() const { return pixels_; }
  /// For changing the picture; it is uploaded again before it is next drawn.
  Bitmap& edit() {
    ++version_;
    return pixels_;
  }
  std::uint32_t version() const { return version_; }

  std::string name;

 private:
  Bitmap pixels_;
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
