// The triangles of one graphic, gathered in the units of its box before they are coloured and put on the screen.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/overlay.h"
#include "engine/ui/box.h"

namespace lumbreck::ui {

class Stencil {
 public:
  /// Empties it for a graphic that lies there.
  void begin(const Placement& placement);
  const Placement& placement() const { return placement_; }

  /// For the triangles that follow; none is plain white.
  void useTexture(const std::shared_ptr<Texture>& texture);
  std::uint32_t addVertex(Vec2 position, Vec2 uv, bool opaque = true);
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void addQuad(const Rect& area, const Rect& uv);

  Overlay& shape() { return shape_; }

 private:
  Placement placement_;
  Overlay shape_;
};

}  // namespace lumbreck::ui
