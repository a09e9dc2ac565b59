// Scenery that several levels have in common, built into each as it is mounted.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Sits on the root of a level template.
class PrefabLevelSharedContent final : public Component {
 public:
  static constexpr int kExecutionOrder = -32700;

  struct Mount {
    Template prefab;
    /// The template's root or an object below it.
    Ref<SceneObject> parent;
    /// The place among the parent's children, and the order of building.
    int siblingIndex = 0;
    /// The piece keeps its own name when this is empty.
    std::string objectName;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
  };

  /// Builds the mounts in, once. Throws, having built none, when one of them is incomplete.
  void Prepare();
  static void ApplyMountTransform(SceneObject& piece, const Mount& mount);

  std::vector<Mount> mounts;

 private:
  void onWake() override { Prepare(); }

  bool prepared = false;
};

}  // namespace lumbreck
