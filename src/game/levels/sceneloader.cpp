/*
 * Queues requests for scenes and levels and carries them out one by one while an overlay hides the
 * change. The static calls build a `Request` and hand it to `Enqueue`, which raises the overlay
 * and starts `processQueue` unless that is running. For each request `load` consults the catalog,
 * then either mounts a level into the active host scene or loads a scene and waits for its
 * bootstrap. Both paths answer through `succeeded`, which decides whether `onComplete` runs.
 * `progress` and `targetName` are left where callers can poll them.
 */
#include "game/levels/sceneloader.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/levels/level_error_screen.h"
#include "game/levels/level_identity.h"
#include "game/levels/prefab_level_bootstrap.h"
#include "game/levels/prefab_level_scene_loader.h"
#include "game/levels/transition_overlay.h"

namespace lumbreck {
namespace {

constexpr float kProgressFetchingLevel = 0.3f;
constexpr float kProgressLoaded = 0.9f;

PerRun<float> progress;
PerRun<std::string> targetName;
// Up from the moment a reload is asked for until it succeeds or fails; other loads leave it alone.
PerRun<bool> isCurrentlyLoading;

// An additive level asked for with a replacing load: its host comes up and reads which level to mount.
void tellHostItsLevel(int levelId) {
  if (levelId >= kConductorLevels.first) {
    Prefs::setInt("Currentlevelconductor", levelId);
  } else if (levelId >= kTrackPuzzleLevels.first) {
    Prefs::setInt("LevelLoadDB", levelId);
  } else {
    // Stored relative to `kTrafficHostId`, unlike the two above, which keep the full ID.
    Prefs::setInt("CurrentLevelTrafficManager", levelId - kTrafficHostId);
  }
}

}  // namespace

Sceneloader& Sceneloader::Instance() {
  return _instance ? *_instance : SceneObject::create("AsyncSceneLoader").add<Sceneloader>();
}

// A second copy destroys itself and leaves `_instance` as it was. The survivor fills `overlay_`
// here, which `Enqueue` uses without a check.
void Sceneloader::onWake() {
  if (_instance && _instance != this) return object().destroy();
  _instance = this;
  Scenes::keepAcrossScenes(object());
  overlay_ = object().add<TransitionOverlay>();
}

void Sceneloader::LoadScene(int levelId, Ref<SceneObject> loadingScreen, Completion onComplete) {
  Instance().Enqueue({levelId, "", LoadMode::Single, loadingScreen, std::move(onComplete)});
}

void Sceneloader::LoadScene(std::string_view sceneName, Ref<SceneObject> loadingScreen, Completion onComplete) {
  Instance().Enqueue({kNoLevelId, std::string(sceneName), LoadMode::Single, loadingScreen, std::move(onComplete)});
}

void Sceneloader::LoadSceneAdditive(int levelId, Ref<SceneObject> loadingScreen, Completion onComplete) {
  Instance().Enqueue({levelId, "", LoadMode::Additive, loadingScreen, std::move(onComplete)});
}

void Sceneloader::LoadSceneAdditive(std::string_view sceneName, Ref<SceneObject> loadingScreen, Completion onComplete) {
  Instance().Enqueue({kNoLevelId, std::string(sceneName), LoadMode::Additive, loadingScreen, std::move(onComplete)});
}

void Sceneloader::ReloadActiveScene(Ref<SceneObject> loadingScreen, Completion onComplete) {
  // The flag goes up before anything is queued, so a second call in the same frame is dropped
  // along with its completion. On success `reloaded` lowers it before the caller's completion
  // runs, which may therefore ask for another reload; on failure `load` lowers it.
  if (std::exchange(*isCurrentlyLoading, true)) return;
  Log::info("loadprefeab3");
  const auto reloaded = [onComplete = std::move(onComplete)] {
    Log::info("loadprefeab4");
    isCurrentlyLoading = false;
    if (onComplete) onComplete();
  };
  Instance().Enqueue({LevelIdentity::CurrentId(), "", LoadMode::Single, loadingScreen, reloaded, true});
}

// Counts a waiting request as well as a running one, and does not create the service merely to
// ask.
bool Sceneloader::IsLoading() { return _instance && (_instance->processing || !_instance->requests.empty()); }
float Sceneloader::Progress() { return progress; }
const std::string& Sceneloader::TargetName() { return *targetName; }

void Sceneloader::Enqueue(Request request) {
  overlay_->ShowTransitionOverlay(request.loadingScreen);
  requests.push_back(std::move(request));
  if (!processing) startSequence(processQueue());
}

Sequence Sceneloader::processQueue() {
  processing = true;
  while (!requests.empty()) {
    Request request = std::move(requests.front());
    requests.pop_front();
    // A sequence of its own, so that the queue goes on even if it faults.
    co_await finished(startSequence(load(std::move(request))));
    // The new scene may ask for its level in its first frame; the overlay stays up for that.
    if (requests.empty()) co_await nextFrame();
  }
  // No wait lies between the last look at the queue and this line, so a request cannot slip in
  // between and be left with nothing to run it.
  processing = false;
  overlay_->HideTransitionOverlay();
}

Sequence Sceneloader::load(Request request) {
  // The next scene must not inherit a stopped or slowed clock.
  Time::setScale(1);
  if (request.loadingScreen) overlay_->ShowTransitionOverlay(request.loadingScreen);
  // Gives the overlay a frame to appear before the loading starts.
  co_await nextFrame();

  const auto catalog = PrefabLevelCatalog::Instance();
  const bool byId = request.levelId >= 0;
  const Entry* entry = nullptr;
  if (catalog) entry = byId ? catalog->Find(request.levelId) : catalog->Find(request.sceneName);
  progress = 0;
  targetName = entry ? entry->levelName() : request.sceneName;

  bool succeeded = false;
  // With a catalog, an ID it lacks is an error. Without one, the ID goes on to `loadScene` as a
  // plain scene number.
  if (catalog && byId && !entry) {
    Log::error("Unknown stable scene/level ID: {}", request.levelId);
  } else if (entry && entry->additive && request.mode == LoadMode::Additive) {
    co_await mountIntoHost(*entry, succeeded);
  } else {
    co_await loadScene(request, entry, succeeded);
  }
  if (!succeeded) {
    if (request.isReload) isCurrentlyLoading = false;
    co_return;
  }
  progress = 1;
  co_await nextFrame();
  if (request.onComplete) request.onComplete();
}

Sequence Sceneloader::mountIntoHost(const Entry& entry, bool& succeeded) {
  const Ref<Scene> host = Scenes::active();
  if (host->path() != entry.modeScene) {
    co_return Log::error("Level requested from the wrong mode scene: {}", entry.sourceScene);
  }
  // `additivePath` is not cleared when a level goes, so the reference has to be tested too. Asking
  // again for the level that is mounted succeeds without building it anew.
  succeeded = additiveLevel && additivePath == entry.resourcePath;
  if (succeeded) co_return;

  progress = kProgressFetchingLevel;
  Ref<SceneObject> level;
  co_await PrefabLevelSceneLoader::LoadInactive(entry, host, [&](Ref<SceneObject> copy) { level = copy; });
  progress = kProgressLoaded;
  // The loader has said why. The host has no level to show, and is left with a way back.
  if (!level) co_return LevelErrorScreen::Show();

  // The old level goes only now that the new one is there, and gets a frame to go in before the
  // new one is activated.
  if (additiveLevel) {
    additiveLevel->setActive(false);
    additiveLevel->destroy();
    co_await nextFrame();
  }
  additiveLevel = level;
  additivePath = entry.resourcePath;
  PrefabLevelSceneLoader::activate(*level);
  succeeded = true;
}

// The references stay valid because `load` owns the request and the flag, and waits for this
// sequence to end.
Sequence Sceneloader::loadScene(const Request& request, const Entry* entry, bool& succeeded) {
  if (request.mode == LoadMode::Single) {
    // Written on each replacing load, so that an ID left by an earlier one is cleared when this
    // level needs no bootstrap.
    LevelIdentity::PendingLevelId = entry && entry->needsBootstrap() ? entry->legacyId : kNoLevelId;
    if (entry && entry->additive) tellHostItsLevel(entry->legacyId);
  }
  const Scenes::Operation operation = !entry && request.levelId >= 0
                                          ? Scenes::load(request.levelId, request.mode)
                                          : Scenes::load(entry ? entry->modeScene : request.sceneName, request.mode);
  if (!operation) co_return Log::error("Scene could not be loaded.");
  while (!operation->isDone) {
    // Held at 0.9 at most; `load` sets 1 once the level is ready.
    progress = std::min(operation->progress, kProgressLoaded);
    co_await nextFrame();
  }
  progress = kProgressLoaded;

  const Ref<PrefabLevelBootstrap> bootstrap = Scenes::find<PrefabLevelBootstrap>();
  // The scene being in does not mean that its level is built, so a bootstrap is waited for. A
  // scene without one counts as ready at once.
  co_await until([&] { return !bootstrap || bootstrap->Failed() || bootstrap->IsReady(); });
  succeeded = !bootstrap || !bootstrap->Failed();
}

}  // namespace lumbreck
