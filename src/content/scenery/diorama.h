// A small piece of land on a slab, like a model railway's board: for menus, the garage and boards seen from above.
#pragma once

#include <vector>

#include "content/scenery/scenery_plan.h"
#include "content/scenery/site/patch.h"
#include "content/scenery/site/stain.h"

namespace lumbreck {

class SceneObject;

/// The ground is flat at y = 0 and centred on the origin, so track on it runs at y = `kGroundBelowRail`.
struct DioramaPlan {
  Landscape landscape = Landscape::Farmland;
  std::uint32_t seed = 1;
  /// x by z.
  Vec2 size{120, 80};
  /// How deep its sides of earth go.
  float depth = 5;
  /// Laid with their turnouts and buffer stops, and kept clear.
  std::vector<Course> tracks;
  /// Where nothing is to stand.
  std::vector<Patch> keepClear;
  /// Painted on the ground, under whatever the board adds itself.
  std::vector<Stain> stains;
  /// The size of trees and buildings against their true one; less than 1 suits a board seen from above.
  float propScale = 1;
  /// 0 is bare and 1 well filled.
  float density = 1;
};

/// Builds a child "Diorama" of `parent`, which may be moved and scaled as a whole.
SceneObject& addDiorama(SceneObject& parent, const DioramaPlan& plan);

}  // namespace lumbreck
