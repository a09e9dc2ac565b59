/*
 * Loads the catalog on first use, keeps it for later calls and searches its entries in order, so
 * the first of several matches wins.
 */
#include "game/levels/prefab_level_catalog.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

PerRun<std::shared_ptr<PrefabLevelCatalog>> cached;

}  // namespace

std::string PrefabLevelCatalog::Entry::LoadScenePath() const {
  return fmt::format("Assets/PrefabLevels/LoadScenes/Level_{}{}", legacyId, kSceneExtension);
}

std::string PrefabLevelCatalog::Entry::levelName() const { return sceneNameOf(sourceScene); }

std::shared_ptr<PrefabLevelCatalog> PrefabLevelCatalog::Instance() {
  // A missing catalog is not remembered: each call tries again until one is found.
  if (!*cached) cached = Resources::load<PrefabLevelCatalog>(kResourcePath);
  return *cached;
}

void PrefabLevelCatalog::Reset() { cached = nullptr; }

// The pointer leads into `entries` and is good only while the catalog lives and that vector is
// unchanged.
const PrefabLevelCatalog::Entry* PrefabLevelCatalog::Find(int id) const {
  for (const Entry& entry : entries) {
    if (entry.legacyId == id) return &entry;
  }
  return nullptr;
}

const PrefabLevelCatalog::Entry* PrefabLevelCatalog::Find(std::string_view name) const {
  for (const Entry& entry : entries) {
    if (entry.sourceScene == name || entry.levelName() == name) return &entry;
  }
  return nullptr;
}

}  // namespace lumbreck
