// The root of a level template: the level's sky, sun, fog, ambient light and navigation data.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class NavSurface;

/// On waking it lifts the level's objects to the top of the scene; destroying it still destroys them all.
class PrefabLevelEnvironment final : public Component, public RenderSettings {
 public:
  static constexpr int kExecutionOrder = -32000;

  /// Builds a level, shared scenery and all, as an inactive top-level object. When that throws nothing is left behind.
  static SceneObject& InstantiateInactive(const Template& prefab);
  /// Raised after every `Apply`, while the level is still asleep.
  static Event<Ref<PrefabLevelEnvironment>>& Applied();

  void Apply();

  /// Whether the level's settings replace those of the scene it is mounted in.
  bool applyRenderSettings = true;
  /// Where the level's navigation agents may go; may be none.
  std::shared_ptr<const NavSurface> navMesh;

 private:
  void onWake() override;
  void onDestroy() override;

  std::vector<Ref<SceneObject>> originalRoots;
};

}  // namespace lumbreck
