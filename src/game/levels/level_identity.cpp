/*
 * Works out which level counts as current from the active scene, the pending level id and the
 * catalog.
 */
#include "game/levels/level_identity.h"

#include "engine/scene/scenes.h"
#include "game/levels/prefab_level_catalog.h"

namespace lumbreck {

int LevelIdentity::CurrentId() {
  const Scene& scene = Scenes::active();
  const auto catalog = PrefabLevelCatalog::Instance();
  if (!catalog) return scene.buildIndex();
  const auto* pending = catalog->Find(PendingLevelId);
  // The pending id outlives its scene, so it counts only while the active scene is the one that
  // mounts that level.
  if (pending && pending->needsBootstrap() && pending->modeScene == scene.path()) return pending->legacyId;
  const auto* own = catalog->Find(scene.path());
  return own ? own->legacyId : scene.buildIndex();
}

std::string LevelIdentity::CurrentName() {
  const auto catalog = PrefabLevelCatalog::Instance();
  const auto* entry = catalog ? catalog->Find(CurrentId()) : nullptr;
  return entry ? entry->levelName() : Scenes::active().name();
}

}  // namespace lumbreck
