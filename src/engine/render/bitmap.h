// A picture in memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace lumbreck {

/// sRGB pixels with straight alpha. Row 0 is the bottom one, as v = 0 is in a texture.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, pack(fill)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Color32& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color32 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color32* data() { return pixels_.data(); }
  const Color32* data() const { return pixels_.data(); }

  /// The next smaller mipmap: half the size, rounded down but at least a pixel, each pixel the mean of the two by two
  /// that it covers.
  Bitmap halved() const;
  /// Returns whether the file was written.
  bool savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace lumbreck
