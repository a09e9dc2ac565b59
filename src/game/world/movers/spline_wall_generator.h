// Builds a wall along the spline on its object, for the mesh renderer there.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class SplineWallGenerator : public Component {
 public:
  void GenerateWallMesh() const;

  float wallHeight = 3;
  float wallThickness = 0.5f;
  /// Cross-sections along the spline; at least two are made.
  int resolution = 50;
  /// Texture repeats a unit of length.
  float textureTiling = 1;
};

}  // namespace lumbreck
