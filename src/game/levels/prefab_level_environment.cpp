/*
 * Takes a level template from construction to removal. `InstantiateInactive` builds it asleep,
 * `Apply` then hands its render settings and navigation data to the game, and waking spreads its
 * children over the scene. `originalRoots` remembers those children, so that destroying the root
 * can still remove them.
 */
#include "game/levels/prefab_level_environment.h"

#include "engine/core/per_run.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_dispatcher.h"
#include "game/levels/prefab_level_shared_content.h"

namespace lumbreck {
namespace {

PerRun<Event<Ref<PrefabLevelEnvironment>>> applied;

// The mode scene's own dispatcher must stay the only one.
void switchOffDispatchers(const SceneObject& level, Ref<ui::InputDispatcher> except) {
  for (const Ref<ui::InputDispatcher>& dispatcher : level.findAllInTree<ui::InputDispatcher>(Include::Inactive)) {
    if (dispatcher != except) dispatcher->object().setActive(false);
  }
}

// New top-level objects come last, so whatever follows the staging object is what a failed build left lying about.
void discardFrom(SceneObject& staging) {
  for (SceneObject* root : staging.scene().roots().subspan(staging.siblingIndex())) root->destroy();
}

}  // namespace

SceneObject& PrefabLevelEnvironment::InstantiateInactive(const Template& prefab) {
  SceneObject& staging = SceneObject::createInactive("Prefab Level Staging");
  try {
    SceneObject& level = prefab();
    level.setParent(staging, Keep::Local);
    // The staging parent keeps the level asleep only while it is attached; its own flag must be
    // off before it is detached below.
    level.setActive(false);
    if (const auto shared = level.get<PrefabLevelSharedContent>()) shared->Prepare();
    // Comes after `Prepare`, so that dispatchers in the shared scenery are found too.
    switchOffDispatchers(level, nullptr);
    level.setParent(nullptr, Keep::Local);
    staging.destroy();
    return level;
  } catch (...) {
    discardFrom(staging);
    throw;
  }
}

Event<Ref<PrefabLevelEnvironment>>& PrefabLevelEnvironment::Applied() { return *applied; }

void PrefabLevelEnvironment::Apply() {
  if (applyRenderSettings) {
    RenderSettings& scene = RenderSettings::current();
    // Takes over the scene's `globals` first, so that the assignment below, which copies all the
    // settings, leaves them as they were.
    globals = scene.globals;
    scene = static_cast<const RenderSettings&>(*this);
    Navigation::removeAll();
  }
  if (navMesh) Navigation::add(navMesh);
  Applied()(this);
}

void PrefabLevelEnvironment::onWake() {
  // Must run before the children are lifted out, since the search covers only this object's tree.
  if (const auto current = ui::InputDispatcher::current()) switchOffDispatchers(object(), current);
  originalRoots.assign(object().children().begin(), object().children().end());
  for (const Ref<SceneObject>& root : originalRoots) root->setParent(nullptr);
}

void PrefabLevelEnvironment::onDestroy() {
  Navigation::remove(navMesh);
  // Objects that are gone already, or have moved to another scene, are left alone.
  for (const Ref<SceneObject>& root : originalRoots) {
    if (root && &root->scene() == &object().scene()) root->destroy();
  }
}

}  // namespace lumbreck
