#include "engine/render/texture.h"

namespace lumbreck {

std::shared_ptr<Texture> Texture::blank(int width, int height, Sampling sampling) {
  return paintedLater(width, height, nullptr, sampling);
}

std::shared_ptr<Texture> Texture::paintedLater(int width, int height, Source source, Sampling sampling) {
  auto texture = std::make_shared<Texture>(Bitmap(), sampling);
  texture->pixels_.reset();
  texture->promised_ = {width, height, std::move(source)};
  return texture;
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
  pixels();
  ++version_;
  return *pixels_;
}

}  // namespace lumbreck
