// Keeps a mesh in the shape of a cross-section swept along a spline.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lumbreck {

class Spline;

/// Writes the mesh of the `MeshRenderer` on its own object, which it adds when there is none.
class SplineSweep : public Component {
 public:
  void rebuild();
  void onAfterFrame() override;

  Ref<Spline> path;
  /// Its control points' local x and y are the section's corners, clockwise as seen looking along the path.
  Ref<Spline> shape;
  Color color = kWhite;
  float metresBetweenSections = 1;
  /// Rebuilds after every frame in which either spline has changed.
  bool autoRefresh = true;

 private:
  std::uint32_t pathVersion_ = 0;
  std::uint32_t shapeVersion_ = 0;
};

}  // namespace lumbreck
