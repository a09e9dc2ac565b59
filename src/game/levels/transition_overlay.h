// What covers the screen during a scene change: a black backdrop with a copy of the caller's loading screen on it.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

namespace ui {
class Canvas;
}

/// Marks a scene's loading screen, which the overlay falls back on when a request brings none. The overlay's copy is
/// stripped of it, so that the copy never hides itself.
class LoadingPanel : public Component {};

/// Lives beside the `Sceneloader`, which alone drives it.
class TransitionOverlay final : public Component {
 public:
  /// An earlier copy stays until the overlay is hidden. `source` is shown in its own scene too.
  void ShowTransitionOverlay(Ref<SceneObject> source);
  void HideTransitionOverlay();

 private:
  void onWake() override { EnsureTransitionRig(); }
  void EnsureTransitionRig();
  void cloneLoadingScreen(const SceneObject& source);

  Ref<SceneObject> fallbackCamera;
  Ref<ui::Canvas> overlayCanvas;
  Ref<SceneObject> clonedLoadingScreen;
};

}  // namespace lumbreck
