// The one-off buildings and scenes by which a line is remembered. Each stands on level ground and faces +z.
#pragma once

#include <span>
#include <string_view>

namespace lumbreck {

class SceneObject;

struct Landmark {
  std::string_view name;
  /// Of the ground that it takes.
  float radius = 0;
  /// Builds it on `site` and under it.
  void (*build)(SceneObject& site) = nullptr;
};

std::span<const Landmark> landmarks();

}  // namespace lumbreck
