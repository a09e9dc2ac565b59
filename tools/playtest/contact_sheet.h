// Many screenshots on one page, for looking over a whole mode at a glance.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace lumbreck {

/// Small copies of one level's screenshots side by side, under a caption.
Bitmap contactStrip(std::span<const Bitmap> shots, std::string_view caption, bool passed);
/// The strips in reading order, on a page that is about as wide as it is high.
Bitmap contactSheet(std::span<const Bitmap> strips);

/// A picture as plain bytes and back, for handing it to another process.
std::string bytesOf(const Bitmap& picture);
Bitmap bitmapOf(std::string_view bytes);

}  // namespace lumbreck
