// Builds a whole place from its plan: land, water, track, stations, roads, trees and buildings.
#pragma once

#include <memory>

#include "content/scenery/scenery_plan.h"

namespace lumbreck {

class SceneObject;
class Site;

class Scenery {
 public:
  /// Builds the place as a child "Scenery" of `parent`, which must stand unturned at the origin. The ground and the
  /// platforms have colliders; signals, boards and barriers come from `lineside.h`.
  Scenery(SceneObject& parent, const SceneryPlan& plan);

  SceneObject& root() const { return *root_; }
  /// The height of the ground under or over `position`.
  float groundHeight(Vec3 position) const;
  Vec3 onGround(Vec3 position) const { return {position.x, groundHeight(position), position.z}; }

 private:
  std::shared_ptr<const Site> site_;
  SceneObject* root_;
};

}  // namespace lumbreck
