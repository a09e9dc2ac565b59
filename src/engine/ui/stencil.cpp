/*
 * Gathers vertices, indices and batches into one overlay, which is refilled for each graphic.
 * `begin` comes first, then `useTexture` before the triangles that are to use it, because
 * `addTriangle` counts its indices into the last batch and needs one to exist.
 */
#include "engine/ui/stencil.h"

namespace lumbreck::ui {

void Stencil::begin(const Placement& placement) {
  placement_ = placement;
  shape_.vertices.clear();
  shape_.indices.clear();
  shape_.batches.clear();
}

void Stencil::useTexture(const std::shared_ptr<Texture>& texture) {
  // Neighbours with the same texture share a batch. The emptiness test comes first, so a null
  // texture still opens one.
  if (!shape_.batches.empty() && shape_.batches.back().texture == texture) return;
  shape_.batches.push_back({.texture = texture, .firstIndex = static_cast<std::uint32_t>(shape_.indices.size())});
}

std::uint32_t Stencil::addVertex(Vec2 position, Vec2 uv, bool opaque) {
  shape_.vertices.push_back({position, uv, pack(kWhite.withAlpha(opaque ? 1 : 0))});
  return static_cast<std::uint32_t>(shape_.vertices.size() - 1);
}

void Stencil::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  shape_.indices.insert(shape_.indices.end(), {a, b, c});
  shape_.batches.back().indexCount += 3;
}

void Stencil::addQuad(const Rect& area, const Rect& uv) {
  // An area without width or height adds nothing.
  if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  const std::uint32_t first = addVertex(area.min, uv.min);
  addVertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y});
  addVertex(area.max, uv.max);
  addVertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y});
  addTriangle(first, first + 1, first + 2);
  addTriangle(first, first + 2, first + 3);
}

}  // namespace lumbreck::ui
