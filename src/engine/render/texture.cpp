/*
 * Makes textures whose pixels are painted only when asked for. Such a texture holds just a
 * promised size and source; `pixels` and `edit` paint and keep the bitmap, while `lendPixels`
 * drops it after use.
 */
#include "engine/render/texture.h"

namespace lumbreck {

std::shared_ptr<Texture> Texture::blank(int width, int height, Sampling sampling) {
  return paintedLater(width, height, nullptr, sampling);
}

std::shared_ptr<Texture> Texture::paintedLater(int width, int height, Source source, Sampling sampling) {
  auto texture = std::make_shared<Texture>(Bitmap(), sampling);
  // The constructor stored an empty bitmap, which would otherwise hide the promised size.
  texture->pixels_.reset();
  texture->promised_ = {width, height, std::move(source)};
  return texture;
}

std::shared_ptr<Texture> Texture::handedOver(Bitmap pixels, Sampling sampling) {
  const int width = pixels.width();
  const int height = pixels.height();
  // Shared because `std::function` needs a copyable callable; all copies then hand over the same
  // bitmap, once. Later calls get a new one of the same size.
  auto held = std::make_shared<std::optional<Bitmap>>(std::move(pixels));
  const auto handOver = [held, width, height] {
    std::optional<Bitmap> taken = std::exchange(*held, std::nullopt);
    return taken ? std::move(*taken) : Bitmap(width, height);
  };
  return paintedLater(width, height, handOver, sampling);
}

Bitmap Texture::paint() const {
  return promised_.source ? promised_.source() : Bitmap(promised_.width, promised_.height);
}

const Bitmap& Texture::pixels() const {
  if (!pixels_) pixels_ = paint();
  return *pixels_;
}

void Texture::lendPixels(const std::function<void(const Bitmap&)>& use) const {
  pixels_ ? use(*pixels_) : use(paint());
}

Bitmap& Texture::edit() {
  if (!pixels_) pixels_ = paint();
  ++version_;
  return *pixels_;
}

}  // namespace lumbreck
