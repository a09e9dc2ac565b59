// Shows a site's ground and water, painted with whatever has been put on it.
#pragma once

#include <memory>
#include <vector>

#include "content/scenery/site/patch.h"
#include "engine/core/color.h"

namespace lumbreck {

class SceneObject;
class Site;

/// Paint on the ground: a field, a path, the shade under a tree.
struct Stain {
  /// Later coats go over earlier ones. `Wild` brings back the natural ground, and `Shade` multiplies.
  enum class Coat { Field, Wild, Surface, Shade };

  Patch patch;
  Coat coat = Coat::Surface;
  /// Its alpha is how well it covers.
  Color color = kWhite;
  /// The width of its fading edge.
  float feather = 1;
  /// Above 0: rows this far apart run along the patch, darker by `rowDepth`.
  float rowSpacing = 0;
  float rowDepth = 0.12f;
};

void addGround(SceneObject& parent, const std::shared_ptr<const Site>& site, std::vector<Stain> stains);
void addWater(SceneObject& parent, const Site& site);

}  // namespace lumbreck
