/*
 * Changes how surfaces look without touching their shape. One effect writes a texture offset
 * worked out from the clock into its renderer's properties, and the other colours vertices by
 * their height between the lowest and highest.
 */
#include "game/world/movers/surface_effects.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

void TextureScroller::slide() const {
  if (!scroll) return;
  // Only the fraction shows, and it stays exact however long the game has run.
  const auto offsetAt = [](float speed) { return static_cast<float>(std::fmod(Time::now() * speed, 1.0)); };
  object().get<Renderer>()->properties.setVector(
      "_MainTexOffset", {offsetAt(horizontalScrollSpeed), offsetAt(verticalScrollSpeed), 0, 0});
}

void Gradient1::apply(std::span<OverlayVertex> vertices) const {
  float lowest = kInfinity;
  float highest = -kInfinity;
  for (const OverlayVertex& vertex : vertices) {
    lowest = std::min(lowest, vertex.position.y);
    highest = std::max(highest, vertex.position.y);
  }
  // No vertices leave the bounds infinite and reversed, and a flat shape leaves no height to
  // divide by; either way the colours stay as they were.
  if (highest <= lowest) return;
  for (OverlayVertex& vertex : vertices) {
    const float height = fractionBetween(lowest, highest, vertex.position.y);
    const auto blend = [height](float bottom, float top) {
      // The cast drops the fraction: halfway from 0 to 255 gives 127.
      return static_cast<std::uint8_t>(lerp(bottom, top, height));
    };
    vertex.color = {blend(bottomColor.r, topColor.r), blend(bottomColor.g, topColor.g),
                    blend(bottomColor.b, topColor.b), blend(bottomColor.a, topColor.a)};
  }
}

}  // namespace lumbreck
