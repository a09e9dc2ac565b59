// Marks an object as the ground and answers questions about it. Its chunks are mesh renderers below that object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Points are in the world; their height is ignored.
class Terrain : public Component {
 public:
  std::function<float(Vec3)> heightAt;
  /// The kinds of ground it has, such as "Grass" and "Sand".
  std::vector<std::string> layers;
  /// The index of the layer that weighs most at a point. Without it, the first layer is everywhere.
  std::function<int(Vec3)> layerAt;

  /// Empty when there is no such layer.
  std::string layerNameAt(Vec3 point) const {
    const auto index = static_cast<std::size_t>(layerAt ? layerAt(point) : 0);
    return index < layers.size() ? layers[index] : std::string();
  }
};

}  // namespace lumbreck
