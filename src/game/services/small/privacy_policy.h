// The handlers of the privacy dialog.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

class PrivacyPolicy final : public Component {
 public:
  Ref<SceneObject> privacyPolicyDialogue;

  void yesClicked() { dismiss(); }
  void noClicked() { dismiss(); }
  /// Also opens the privacy page in the browser.
  void showPrivacyClicked();

 private:
  void onStart() override;
  void dismiss();
};

}  // namespace lumbreck
