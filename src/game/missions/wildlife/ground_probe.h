// Feels for the ground beside the train: how high it is, and of what kind.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace lumbreck {

class SceneObject;
struct RayHit;

enum class GroundKind { Other, Desert, Grass };

/// By the words in the name of a texture or, failing that, of its material or terrain layer.
GroundKind Classify(std::string_view texture, std::string_view material);
/// Whether any terrain or large surface is of that kind. It looks through the whole scene.
bool SearchScene(GroundKind kind);

struct GroundProbe {
  /// The point under or over `position` on which an animal stands.
  Vec3 Ground(Vec3 position) const;
  GroundKind GroundAt(Vec3 position) const;
  /// Highest first.
  std::vector<RayHit> hitsAt(Vec3 position) const;

  /// Of the train's front axle.
  float railHeight = 0;
  /// Trees that are no ground: the train and the animals.
  std::vector<Ref<SceneObject>> ignored;
};

}  // namespace lumbreck
