// The one service through which every scene change happens. It takes requests in turn, behind a transition overlay.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "game/levels/level_ids.h"
#include "game/levels/prefab_level_catalog.h"

namespace lumbreck {

class TransitionOverlay;

/// `loadingScreen` is an object of the caller's scene, of which the overlay shows a copy. `onComplete` runs only when
/// the load succeeds, by which time the caller may be gone: capture `Ref`s, not `this`.
class Sceneloader final : public Component {
 public:
  using Completion = std::function<void()>;

  /// Makes the service if there is none.
  static Sceneloader& Instance();
  static void ResetStatics() { _instance = nullptr; }

  static void LoadScene(int levelId, Ref<SceneObject> loadingScreen = {}, Completion onComplete = {});
  static void LoadScene(std::string_view sceneName, Ref<SceneObject> loadingScreen = {}, Completion onComplete = {});
  static void LoadSceneAdditive(int levelId, Ref<SceneObject> loadingScreen = {}, Completion onComplete = {});
  static void LoadSceneAdditive(std::string_view sceneName, Ref<SceneObject> loadingScreen = {},
                                Completion onComplete = {});
  /// Ignored while an earlier reload is under way.
  static void ReloadActiveScene(Ref<SceneObject> loadingScreen = {}, Completion onComplete = {});

  static bool IsLoading();
  /// These two keep their last values between loads.
  static float Progress();
  static const std::string& TargetName();

 private:
  using Entry = PrefabLevelCatalog::Entry;

  struct Request {
    int levelId = kNoLevelId;
    std::string sceneName;
    LoadMode mode = LoadMode::Single;
    Ref<SceneObject> loadingScreen;
    Completion onComplete;
    bool isReload = false;
  };

  void onWake() override;
  void Enqueue(Request request);
  Sequence processQueue();
  Sequence load(Request request);
  Sequence mountIntoHost(const Entry& entry, bool& succeeded);
  Sequence loadScene(const Request& request, const Entry* entry, bool& succeeded);

  static inline Ref<Sceneloader> _instance;

  std::deque<Request> requests;
  bool processing = false;
  Ref<SceneObject> additiveLevel;
  std::string additivePath;
  Ref<TransitionOverlay> overlay_;
};

}  // namespace lumbreck
