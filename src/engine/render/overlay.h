// The flat picture that the interface hands to the renderer, drawn in order over all cameras.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace lumbreck {

class Texture;

struct OverlayVertex {
  /// Screen pixels from the bottom left.
  Vec2 position;
  Vec2 uv;
  Color32 color;
};

/// A run of triangles with one texture, multiplied by the vertex colours and blended in sRGB by their alpha.
struct OverlayBatch {
  /// None is plain white.
  std::shared_ptr<Texture> texture;
  /// Nothing is drawn outside these screen pixels.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct Overlay {
  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<OverlayBatch> batches;
  /// An opaque rectangle fills the screen, as a loading screen does: nothing that the cameras draw there would show.
  bool coversScreen = false;
};

}  // namespace lumbreck
