// A scene's loading overlay: once shown it counts a while, waits out the scene loader, and then hides itself.
#pragma once

#include "game/levels/transition_overlay.h"

namespace lumbreck {

class LoadingScreenSkin;

class OFF_LoadingPanel final : public LoadingPanel {
 public:
  /// Real seconds until it turns ready. Changing it while the panel is shown starts the count again.
  float delaytime = 0;

  /// Does nothing while the scene loader is busy.
  void OffloadingPanel();
  static void ShowRectbanner();
  static void HideRectBanner();

 private:
  void onEnable() override;
  void onDisable() override;
  Sequence HideAfterDelay();

  Ref<LoadingScreenSkin> skin;
};

}  // namespace lumbreck
