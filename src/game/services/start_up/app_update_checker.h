// Asks the store for its version of the game, and offers an update if that is newer. Every failure lets the game go on.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumbreck {

struct WebResponse;

class AppUpdateChecker final : public Component {
 public:
  Ref<SceneObject> updatePanel;
  Ref<SceneObject> loadingAnimationObject;
  Ref<SceneObject> updateButtonsContainer;
  /// Its query key "id" names the package.
  std::string playStoreLink;
  int requestTimeoutSeconds = 8;
  /// Raised once, when the panel closes.
  Event<> onProceedToGame;

  /// The panel stays open.
  void OnClickUpdateApp();
  void OnClickCancelUpdate();
  void CloseUpdatePanel();

 private:
  void onStart() override;
  Sequence check();
  static std::string versionIn(const WebResponse& response);
  void compare(const std::string& local, const std::string& remote);

  std::string activeStoreUrl;
  bool _proceeded = false;
};

}  // namespace lumbreck
