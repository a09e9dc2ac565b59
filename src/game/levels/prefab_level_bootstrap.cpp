/*
 * Chooses a level when the mode scene starts, has it built inactive, then wakes it and reports
 * ready a frame later. Each failure ends in `fail`, which leaves the scene without a level.
 */
#include "game/levels/prefab_level_bootstrap.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/levels/level_error_screen.h"
#include "game/levels/level_identity.h"
#include "game/levels/prefab_level_scene_loader.h"

namespace lumbreck {

Sequence PrefabLevelBootstrap::mountLevel() {
  const PrefabLevelCatalog::Entry* entry = chooseEntry();
  if (!entry) co_return fail("Missing prefab level catalog entry.");
  // Written back because the default may have been chosen; `LevelIdentity` would otherwise go on
  // from the old id.
  LevelIdentity::PendingLevelId = entry->legacyId;

  Ref<SceneObject> level;
  co_await PrefabLevelSceneLoader::LoadInactive(*entry, object().scene(), [&](Ref<SceneObject> copy) { level = copy; });
  // The loader has said why.
  if (!level) co_return fail();

  PrefabLevelSceneLoader::activate(*level);
  co_await nextFrame();
  ready_ = true;
}

const PrefabLevelCatalog::Entry* PrefabLevelBootstrap::chooseEntry() const {
  const auto catalog = PrefabLevelCatalog::Instance();
  if (!catalog) return nullptr;
  const PrefabLevelCatalog::Entry* pending = catalog->Find(LevelIdentity::PendingLevelId);
  // An id left over from another mode scene, or an additive level, gives way to the default.
  const bool belongsHere = pending && !pending->additive && pending->modeScene == object().scene().path();
  return belongsHere ? pending : catalog->Find(defaultLevelId);
}

void PrefabLevelBootstrap::fail(std::string_view message) {
  // Set before the event, so that listeners already see `Failed()`.
  failed_ = true;
  if (!message.empty()) Log::error("{}", message);
  onFailed();
  LevelErrorScreen::Show();
}

}  // namespace lumbreck
