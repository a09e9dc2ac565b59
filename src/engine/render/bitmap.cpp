/*
 * Averages a picture down to its next mipmap, and writes one as a PNG.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/maths.h"

namespace lumbreck {

Bitmap Bitmap::halved() const {
  Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      glm::uvec4 sum{};
      for (const glm::ivec2& step : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        // Clamping lets a side of one pixel count its pixel twice. An odd side loses its last
        // line: 5 across becomes 2, made from columns 0 to 3.
        const Color32 pixel = at(std::min(2 * x + step.x, width_ - 1), std::min(2 * y + step.y, height_ - 1));
        sum += glm::uvec4(pixel.r, pixel.g, pixel.b, pixel.a);
      }
      // Adding 2 rounds to nearest: a sum of 7 gives 2, and four times 255 stays 255.
      const glm::uvec4 mean = (sum + 2U) / 4U;
      half.at(x, y) = {static_cast<std::uint8_t>(mean.x), static_cast<std::uint8_t>(mean.y),
                       static_cast<std::uint8_t>(mean.z), static_cast<std::uint8_t>(mean.w)};
    }
  }
  return half;
}

bool Bitmap::savePng(const std::string& path) const {
  if (pixels_.empty()) return false;
  constexpr int kChannels = sizeof(Color32);
  // Files hold the top row first.
  const Color32* topRow = data() + static_cast<std::size_t>(height_ - 1) * width_;
  // The negative stride steps back through memory from the top row, so no flipped copy is needed.
  return stbi_write_png(path.c_str(), width_, height_, kChannels, topRow, -width_ * kChannels) != 0;
}

}  // namespace lumbreck
