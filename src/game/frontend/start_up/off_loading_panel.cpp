/*
 * Covers a scene from the moment the panel is enabled until its count has run out and the scene
 * loader is idle. The count drives the skin's progress bar, then hands the skin the callback that
 * hides the panel; without a skin the panel hides directly. Disabling it ends the count and,
 * except in one scene, removes the banner.
 */
#include "game/frontend/start_up/off_loading_panel.h"

#include "engine/core/game_time.h"
#include "game/levels/level_identity.h"
#include "game/levels/loading_screen_skin.h"
#include "game/levels/sceneloader.h"
#include "game/services/ads_caller_manager.h"
#include "kits/outside_service.h"

namespace lumbreck {
namespace {

/// The one scene that keeps the banner after its overlay has gone.
constexpr std::string_view kCharacterSceneName = "CharacterSelection";

}  // namespace

void OFF_LoadingPanel::onEnable() {
  skin = LoadingScreenSkin::Apply(object());
  if (skin) skin->BeginLoading();
  // Enabling the panel again must not leave two counts running.
  stopAllSequences();
  // Before the count, which may hide the panel, and so the banner, at once.
  ShowRectbanner();
  startSequence(HideAfterDelay());
}

void OFF_LoadingPanel::onDisable() {
  if (LevelIdentity::CurrentName() != kCharacterSceneName) HideRectBanner();
  stopAllSequences();
}

Sequence OFF_LoadingPanel::HideAfterDelay() {
  float elapsed = 0;
  float trackedDelay = delaytime;
  while (elapsed < delaytime || Sceneloader::IsLoading()) {
    // The exchange compares the delay with the previous frame's, so a change restarts the count.
    if (!nearlyEqual(std::exchange(trackedDelay, delaytime), delaytime)) elapsed = 0;
    // Time spent loading does not count: with a delay of 3 seconds and a loader busy for 5, the
    // panel is ready after about 8.
    elapsed = Sceneloader::IsLoading() ? 0 : elapsed + Time::realDelta();
    // A delay of zero or less reports full progress instead of dividing by it.
    if (skin) skin->SetProgress(delaytime > 0 ? elapsed / delaytime : 1);
    co_await nextFrame();
  }
  if (!skin) co_return OffloadingPanel();
  skin->ShowReady(callbackTo(this, &OFF_LoadingPanel::OffloadingPanel));
}

void OFF_LoadingPanel::OffloadingPanel() {
  if (!Sceneloader::IsLoading()) object().setActive(false);
}

void OFF_LoadingPanel::ShowRectbanner() { withAds(&AdsCallerManager::ShowSmallBanner); }
void OFF_LoadingPanel::HideRectBanner() { withAds(&AdsCallerManager::HideSmallBanner); }

}  // namespace lumbreck
