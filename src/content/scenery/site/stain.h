// Paint on the ground: a field, a path, the shade under a tree.
#pragma once

#include <memory>

#include "content/scenery/site/grid.h"
#include "content/scenery/site/patch.h"
#include "engine/core/color.h"

namespace lumbreck {

class Texture;

/// Rise over run; on steeper ground a field gives way to what grows wild.
inline constexpr float kSteepestField = 0.3f;
/// The darkening of the ground where something stands on it.
inline constexpr Color kContactShade{0.62f, 0.68f, 0.72f};

struct Stain {
  /// Later coats go over earlier ones. `Wild` brings back the natural ground, and `Shade` multiplies.
  enum class Coat { Field, Wild, Surface, Shade };

  Patch patch;
  Coat coat = Coat::Surface;
  /// Its alpha is how well it covers.
  Color color = kWhite;
  /// The width of its fading edge.
  float feather = 1;
  /// Above 0: light and dark rows this far apart run along the patch.
  float rowSpacing = 0;

  /// The alpha of `colors` is how fit the ground is for a `Field`, and stays as it is.
  void applyTo(Grid<Color>& colors, const Grid<Color>& natural) const;
};

std::shared_ptr<Texture> groundTexture(const Grid<Color>& colors);

}  // namespace lumbreck
