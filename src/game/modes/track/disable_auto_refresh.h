// Makes a level cheaper to draw, once, as it starts.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace lumbreck {
class Mesh;
class MeshRenderer;
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

/// Stops the sweeps that never move from refreshing, takes away shadows and multisampling, and merges the meshes that
/// stand still into one for each material. The merged meshes go with the level.
class DisableAutoRefresh final : public Component {
 public:
  /// Whatever lies under a top-level object of this name keeps its look.
  static constexpr const char* kSparedRoot = "SceneController";

  std::vector<std::shared_ptr<Mesh>> runtimeCombinedMeshes;
  bool isBatched = false;

 private:
  void onWake() override { freezeSweeps(); }
  void onStart() override;
  void freezeSweeps() const;
  void batch();
  void combine(std::vector<Ref<MeshRenderer>> renderers, SceneObject& parent);

  static inline Ref<Component> lastBatchedEnvironment_;
};

}  // namespace lumbreck::track_puzzle
