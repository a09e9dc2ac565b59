/*
 * Keeps a run's registered and loaded scenes and swaps them through a queue. load() and unload()
 * only enqueue work; advanceOperations() carries out the front operation, by way of bringIn() and
 * tearDown(). begin() has to come before them, as it makes the persistent scene and the first
 * active one, which other functions dereference without a test. New objects go to the scene being
 * built while a builder runs, and to the active scene otherwise. Searches by name and tag walk the
 * loaded scenes in order, then the persistent one.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>

#include "engine/core/fault.h"
#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"

namespace lumbreck {
namespace {

// Not 0, so it also marks an operation that has had its first frame.
constexpr float kAboutToFinish = 0.9f;

struct PendingOperation {
  std::shared_ptr<SceneOperation> status;
  /// Returns the scene it loaded, if any.
  std::function<Ref<Scene>()> carryOut;
};

struct State {
  std::vector<SceneDefinition> definitions;
  std::vector<std::unique_ptr<Scene>> loaded;
  // Kept out of `loaded`, so that a single load passes it by.
  std::unique_ptr<Scene> persistent;
  Ref<Scene> active;
  Ref<Scene> beingBuilt;
  std::deque<PendingOperation> operations;
  Event<Ref<Scene>, LoadMode> sceneLoaded;
};

PerRun<State> state;

bool isNamed(std::string_view path, std::string_view pathOrName) {
  // "Assets/Scenes/Menu.scene" answers to its full path and to "Menu", but not to "Menu.scene".
  return path == pathOrName || sceneNameOf(path) == pathOrName;
}

int buildIndexOf(std::string_view pathOrName) {
  const auto& definitions = state->definitions;
  // When two scenes share a name, the one registered first is found.
  const auto found = std::ranges::find_if(definitions, [&](const auto& d) { return isNamed(d.path, pathOrName); });
  return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
}

Scenes::Operation enqueue(std::function<Ref<Scene>()> carryOut) {
  return state->operations.emplace_back(PendingOperation{std::make_shared<SceneOperation>(), std::move(carryOut)})
      .status;
}

std::vector<Scene*> replaceableScenes() {
  std::vector<Scene*> scenes;
  for (const auto& scene : state->loaded) scenes.push_back(scene.get());
  return scenes;
}

template <class Predicate>
std::vector<Ref<SceneObject>> objectsWhere(Include include, Predicate matches) {
  std::vector<Ref<SceneObject>> found;
  Scenes::forEachObject(include, [&](SceneObject& object) {
    if (!object.isDestroying() && matches(object)) found.emplace_back(object);
  });
  return found;
}

Ref<SceneObject> firstOf(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

std::string sceneNameOf(std::string_view path) {
  // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  std::string_view name = path.substr(path.rfind('/') + 1);
  if (name.ends_with(kSceneExtension)) name.remove_suffix(kSceneExtension.size());
  return std::string(name);
}

std::string Scene::describe() const { return "the scene \"" + path_ + '"'; }

void Scenes::begin() {
  state->persistent = std::make_unique<Scene>("Persistent", -1);
  state->persistent->loaded_ = true;
  state->active = *state->loaded.emplace_back(std::make_unique<Scene>("", -1));
  state->active->loaded_ = true;
}

void Scenes::end() {
  std::vector<Scene*> scenes = replaceableScenes();
  scenes.push_back(state->persistent.get());
  tearDown(scenes);
}

void Scenes::add(SceneDefinition definition) { state->definitions.push_back(std::move(definition)); }

bool Scenes::canLoad(std::string_view pathOrName) { return buildIndexOf(pathOrName) >= 0; }

Scenes::Operation Scenes::load(std::string_view pathOrName, LoadMode mode) {
  return load(buildIndexOf(pathOrName), mode);
}

Scenes::Operation Scenes::load(int buildIndex, LoadMode mode) {
  // Checked when asked for: definitions are added but not removed, so the index still holds when
  // its turn comes. The -1 of an unknown name ends here too.
  if (buildIndex < 0 || buildIndex >= std::ssize(state->definitions)) return nullptr;
  return enqueue([=] { return bringIn(buildIndex, mode); });
}

Scenes::Operation Scenes::unload(Scene& scene) {
  // Held as a Ref and tested at its turn, since an operation ahead of it may have freed the scene.
  return enqueue([scene = Ref<Scene>(scene)]() -> Ref<Scene> {
    // Something must stay to be the active scene.
    if (scene && scene != state->persistent.get() && state->loaded.size() > 1) tearDown({scene.get()});
    // If the active scene went, the oldest one left takes its place.
    if (!state->active) state->active = *state->loaded.front();
    return nullptr;
  });
}

// An operation takes two frames, so that a loading screen is drawn with its progress before the long one.
void Scenes::advanceOperations() {
  if (state->operations.empty()) return;
  // The first call finds 0, stores 0.9 and leaves; the second finds 0.9 and goes on.
  if (std::exchange(state->operations.front().status->progress, kAboutToFinish) == 0) return;
  // Off the queue before it runs, so that a load asked for by a builder or hook simply lines up
  // behind the others.
  const PendingOperation operation = std::move(state->operations.front());
  state->operations.pop_front();
  *operation.status = {.progress = 1, .isDone = true, .scene = operation.carryOut()};
}

Ref<Scene> Scenes::bringIn(int buildIndex, LoadMode mode) {
  // A copy, because the builder may call add(), and a growing vector would move the function while
  // it runs.
  const SceneDefinition definition = state->definitions[buildIndex];
  if (mode == LoadMode::Single) tearDown(replaceableScenes());
  Scene& scene = *state->loaded.emplace_back(std::make_unique<Scene>(definition.path, buildIndex));
  if (mode == LoadMode::Single) state->active = scene;

  state->beingBuilt = scene;
  Faults::guard(scene.id(), "the builder", definition.build);
  state->beingBuilt = nullptr;

  scene.loaded_ = true;
  // Follows loaded_, since objects in an unloaded scene do not wake. The roots are copied because
  // waking code may add or remove some.
  Lifecycle::refresh(std::vector(scene.roots_));
  state->sceneLoaded(scene, mode);
  return scene;
}

void Scenes::tearDown(const std::vector<Scene*>& scenes) {
  // Marked together before any hook runs, so that a hook in one scene cannot wake new objects in
  // another that is going too.
  for (Scene* scene : scenes) scene->loaded_ = false;
  // A destroy hook may make new objects. In a scene that is no longer loaded they do not wake, so this ends.
  while (!std::ranges::all_of(scenes, [](const Scene* scene) { return scene->roots_.empty(); })) {
    for (Scene* scene : scenes) {
      // Walks roots_ itself, which relies on destroy() leaving the list alone until
      // destroyDoomed().
      for (SceneObject* root : scene->roots_) root->destroy();
    }
    Lifecycle::destroyDoomed();
  }
  // The persistent scene is not in `loaded`, so end() empties it here without freeing it.
  std::erase_if(state->loaded, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
}

Scene& Scenes::active() { return *state->active; }

Scene& Scenes::homeOfNewObjects() { return state->beingBuilt ? *state->beingBuilt : active(); }

std::vector<Ref<Scene>> Scenes::loaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : state->loaded) scenes.emplace_back(*scene);
  scenes.emplace_back(*state->persistent);
  return scenes;
}

Event<Ref<Scene>, LoadMode>& Scenes::sceneLoaded() { return state->sceneLoaded; }

void Scenes::move(SceneObject& object, Scene& scene) {
  object.setParent(nullptr);
  // Within the same scene, dropping the parent has already made it a top-level object.
  if (&object.scene() == &scene) return;
  object.unlink();
  object.link(scene, nullptr);
  Lifecycle::refresh(std::vector{&object});
}

void Scenes::keepAcrossScenes(SceneObject& object) { move(object, *state->persistent); }

std::vector<Component*> Scenes::findComponents(SceneObject::Matcher matches, Include include) {
  return Lifecycle::findComponents(matches, include);
}

Ref<SceneObject> Scenes::findByName(std::string_view name, Include include) {
  return firstOf(objectsWhere(include, [&](const SceneObject& object) { return object.name() == name; }));
}

Ref<SceneObject> Scenes::findWithTag(std::string_view tag) { return firstOf(findAllWithTag(tag)); }

std::vector<Ref<SceneObject>> Scenes::findAllWithTag(std::string_view tag) {
  return objectsWhere(Include::ActiveOnly, [&](const SceneObject& object) { return object.hasTag(tag); });
}

void Scenes::forEachObject(Include include, const std::function<void(SceneObject&)>& visit) {
  for (const Ref<Scene>& scene : loaded()) {
    // A copy, so that `visit` may add or move top-level objects during the walk.
    for (SceneObject* root : std::vector(scene->roots_)) root->forEachInTree(include, visit);
  }
}

}  // namespace lumbreck
