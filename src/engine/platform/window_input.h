// Turns SDL's mouse, finger and key events into `InputFeed` reports.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

union SDL_Event;

namespace lumbreck {

/// Where the picture lies in the window.
struct PicturePlacement {
  /// In the units of SDL's mouse positions.
  Vec2 windowSize;
  Vec2 drawableSize;
  /// The picture's bottom left corner, in pixels.
  Vec2 origin;

  Vec2 pixelAt(Vec2 fractionFromTopLeft) const {
    return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * drawableSize - origin;
  }
};

class WindowInput {
 public:
  /// Ignores events of other kinds.
  void feed(const SDL_Event& event, const PicturePlacement& placement);

 private:
  int fingerFor(std::int64_t touchId);

  /// The touch that each finger number stands for.
  std::vector<std::int64_t> touchIds_;
};

}  // namespace lumbreck
