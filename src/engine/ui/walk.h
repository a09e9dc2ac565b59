// The walk over everything on the canvases, bottom first, that drawing and hit-testing share.
#pragma once

#include <functional>

#include "engine/ui/graphic.h"

namespace lumbreck::ui {

/// What an element inherits from the objects above it.
struct Branch {
  Placement placement;
  /// In screen pixels.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  float alpha = 1;
  bool takesTouches = true;
};

struct Element {
  SceneObject& object;
  Branch branch;
  /// Null when the object has none that is running.
  Graphic* graphic = nullptr;
  const VertexEffect* effect = nullptr;
};

/// Pressed controls are smaller to the eye than to the finger.
enum class Sense { Sight, Touch };

void walkCanvases(Sense sense, const std::function<void(const Element&)>& visit);

Rect intersection(const Rect& a, const Rect& b);

}  // namespace lumbreck::ui
