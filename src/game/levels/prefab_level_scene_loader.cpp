/*
 * Gets a level by loading its small scene beside the running ones, building the template found
 * there, moving the result to the destination and unloading the small scene again. `LoadInactive`
 * reports only after the unloading is done, and the caller then wakes the level with `activate`.
 */
#include "game/levels/prefab_level_scene_loader.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/levels/prefab_level_environment.h"

namespace lumbreck {
namespace {

/// None when there is no template, or when it throws, which is the one line logged for it.
Ref<SceneObject> instantiateFrom(const Scene& loadingScene, Scene& destination,
                                 const PrefabLevelCatalog::Entry& entry) {
  for (const SceneObject* root : loadingScene.roots()) {
    const Ref<PrefabLevelSceneReference> reference = root->get<PrefabLevelSceneReference>();
    // Roots without a reference or with an empty template are passed over; the first usable one
    // decides the result, even if it throws.
    if (!reference || !reference->prefab) continue;
    try {
      SceneObject& level = PrefabLevelEnvironment::InstantiateInactive(reference->prefab);
      // The level has to leave the loading scene here, or it would be unloaded along with it.
      Scenes::move(level, destination);
      return level;
    } catch (const std::exception& failure) {
      Log::error("{}", failure.what());
      return nullptr;
    }
  }
  Log::error("Missing level prefab: {}", entry.resourcePath);
  return nullptr;
}

}  // namespace

Sequence PrefabLevelSceneLoader::LoadInactive(PrefabLevelCatalog::Entry entry, Ref<Scene> destination,
                                              std::function<void(Ref<SceneObject>)> completed) {
  const Scenes::Operation loading = Scenes::load(entry.LoadScenePath(), LoadMode::Additive);
  if (!loading) {
    Log::error("Missing level loading scene in build settings: {}", entry.LoadScenePath());
    co_return completed(nullptr);
  }
  co_await until([&] { return loading->isDone; });

  Ref<SceneObject> level;
  if (const Ref<Scene> loadingScene = loading->scene) {
    // The destination may have been unloaded during the wait; the level then stays null and
    // nothing is logged.
    if (destination && destination->isLoaded()) level = instantiateFrom(*loadingScene, *destination, entry);
    const Scenes::Operation unloading = Scenes::unload(*loadingScene);
    co_await until([&] { return unloading->isDone; });
  } else {
    Log::error("Missing level prefab: {}", entry.resourcePath);
  }
  completed(level);
}

void PrefabLevelSceneLoader::activate(SceneObject& level) {
  // Settings and navigation data are in place before the level's objects wake.
  if (const auto environment = level.get<PrefabLevelEnvironment>()) environment->Apply();
  level.setActive(true);
}

}  // namespace lumbreck
