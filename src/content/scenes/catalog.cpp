/*
 * Registers each scene's build function under its path, and keeps a shared catalogue of entries
 * that tie ids to those paths. A mode scene gets a path but no entry of its own; the entries of
 * the levels that use it name that path.
 */
#include "content/scenes/catalog.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "game/levels/prefab_level_catalog.h"
#include "game/levels/prefab_level_scene_loader.h"

namespace lumbreck::catalog {
namespace {

std::string scenePath(std::string_view name) { return fmt::format("Assets/Scenes/{}{}", name, kSceneExtension); }

void addEntry(PrefabLevelCatalog::Entry entry) {
  const auto makeCatalog = [] { return std::make_shared<PrefabLevelCatalog>(); };
  Resources::cached<PrefabLevelCatalog>(PrefabLevelCatalog::kResourcePath, makeCatalog)
      ->entries.push_back(std::move(entry));
}

}  // namespace

void addScene(int id, std::string_view name, std::function<void()> build) {
  addModeScene(name, std::move(build));
  addEntry({.legacyId = id, .sourceScene = scenePath(name), .modeScene = scenePath(name)});
}

void addModeScene(std::string_view name, std::function<void()> build) {
  Scenes::add({scenePath(name), std::move(build)});
}

void addLevel(int id, std::string_view name, std::string_view modeSceneName, Mounting mounting, Template build) {
  const PrefabLevelCatalog::Entry entry{.legacyId = id,
                                        .sourceScene = scenePath(name),
                                        .modeScene = scenePath(modeSceneName),
                                        .resourcePath = fmt::format("PrefabLevels/{}", name),
                                        .additive = mounting == Mounting::IntoHost};
  // The scene is filed under the path that the finished entry gives, so the entry has to come
  // first. The lambda passes its template on without moving it, so the scene can be built more
  // than once.
  Scenes::add({entry.LoadScenePath(), [build = std::move(build)] {
                 SceneObject::create("Level Reference").add<PrefabLevelSceneReference>(build);
               }});
  addEntry(entry);
}

}  // namespace lumbreck::catalog
