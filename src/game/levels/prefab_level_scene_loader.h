// Fetches a level's template out of its loading scene.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "game/levels/prefab_level_catalog.h"

namespace lumbreck {

/// Sits on a root object of a level's loading scene.
class PrefabLevelSceneReference final : public Component {
 public:
  explicit PrefabLevelSceneReference(Template prefab = {}) : prefab(std::move(prefab)) {}

  Template prefab;
};

struct PrefabLevelSceneLoader {
  /// Builds the entry's level, inactive, in `destination` and hands it to `completed`; or hands over none, having
  /// logged one error line that says why, unless `destination` has gone meanwhile. What a template throws, such as
  /// the error of a broken level file, is that line, and no fault.
  static Sequence LoadInactive(PrefabLevelCatalog::Entry entry, Ref<Scene> destination,
                               std::function<void(Ref<SceneObject>)> completed);
  /// Applies the level's environment, then wakes the level.
  static void activate(SceneObject& level);
};

}  // namespace lumbreck
