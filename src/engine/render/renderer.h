// The base of every component that shows something to the cameras.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lumbreck {

class DrawList;

class Renderer : public Component {
 public:
  /// The sorting order of the land. It comes after all that stands on it, so its hidden pixels cost nothing.
  static constexpr int kGroundOrder = 2;
  /// Of water that runs on under the land at its shores, where the land hides it before it is shaded: its shader is
  /// the dearest of all.
  static constexpr int kWaterOrder = kGroundOrder + 1;

  /// Without one, the renderer's default: the standard material for meshes.
  std::shared_ptr<Material> material;
  /// Values that hold over the material's for this renderer alone.
  ShaderProperties properties;
  bool castsShadows = true;
  bool receivesShadows = true;
  /// Things are drawn by ascending order; then solid ones from near to far, and blended ones from far to near.
  int sortingOrder = 0;

  /// The material, copied first if anything else shares it, so that changing it changes this renderer alone.
  Material& ownMaterial();
  /// What it draws with when it has no material; shared.
  virtual std::shared_ptr<Material> defaultMaterial() const;
  /// The box around what it shows, in the world.
  virtual Bounds bounds() const = 0;
  /// Adds what it shows to the picture being drawn.
  virtual void addTo(DrawList& list) = 0;
};

}  // namespace lumbreck
