// The base of what an interface shows.
#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/overlay.h"
#include "engine/ui/box.h"

namespace lumbreck::ui {

class Stencil;

/// Copies of a graphic in one colour, drawn under it.
struct Echo {
  bool enabled = false;
  Color color{0, 0, 0, 0.5f};
  Vec2 offset{1, -1};
};

/// Fills its object's box. Its fields are read when it is drawn, so changing them costs nothing.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Multiplies `color`; it belongs to the control that has this graphic as its face.
  Color tint = kWhite;
  /// Whether a touch on its rectangle lands here, however transparent it is.
  bool takesTouches = false;
  /// One copy at the offset.
  Echo shadow;
  /// Copies all round, as far out as the offset.
  Echo outline;

  Box& box() const { return Box::of(object()); }
  /// Adds its triangles, in the units of its box.
  virtual void trace(Stencil& stencil) const = 0;
};

/// Changes the vertices of the graphic on the same object each time it is drawn.
class VertexEffect : public Component {
 public:
  /// Positions are in the units of the graphic's box.
  virtual void apply(std::span<OverlayVertex> vertices) const = 0;
};

}  // namespace lumbreck::ui
