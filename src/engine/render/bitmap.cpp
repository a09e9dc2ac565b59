#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace lumbreck {

bool Bitmap::savePng(const std::string& path) const {
  if (pixels_.empty()) return false;
  constexpr int kChannels = sizeof(Color32);
  // Files hold the top row first.
  const Color32* topRow = data() + static_cast<std::size_t>(height_ - 1) * width_;
  return stbi_write_png(path.c_str(), width_, height_, kChannels, topRow, -width_ * kChannels) != 0;
}

}  // namespace lumbreck
