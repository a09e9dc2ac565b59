/*
 * Covers the screen with a stripped copy of a loading screen, laid over a black backdrop on a
 * canvas of its own. `ShowTransitionOverlay` makes sure that the camera and canvas exist, picks a
 * source, copies it if no copy is up and switches both on. `HideTransitionOverlay` destroys the
 * copy and switches them off, keeping them for the next change. `clonedLoadingScreen` links the
 * two: while it is set, further calls add no second copy.
 */
#include "game/levels/transition_overlay.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "game/levels/loading_screen_skin.h"
#include "kits/tween/color_tween.h"

namespace lumbreck {
namespace {

constexpr float kFallbackCameraDepth = -100;
constexpr int kOverlaySortingOrder = 32760;

// White leaves a sprite's own colours untinted. An image without a sprite keeps its colour, which
// is all it has to show. The fades get the same target, or they would tint the root again.
void normaliseRootVisual(const SceneObject& screen) {
  if (const auto image = screen.get<ui::Image>(); image && image->sprite) image->color = kWhite;
  for (const Ref<ColorTween>& fade : screen.getAll<ColorTween>()) fade->to = kWhite;
}

// Leaves only a picture: nothing in it counts down, moves or can be pressed.
void makeInert(SceneObject& copy) {
  for (const Ref<LoadingPanel>& panel : copy.findAllInTree<LoadingPanel>(Include::Inactive)) panel->destroy();
  for (const Ref<ui::Button>& button : copy.findAllInTree<ui::Button>(Include::Inactive)) {
    button->onClick.clear();
    button->interactable = false;
    // The root may itself be a button, and switching it off would hide the whole picture.
    if (&button->object() != &copy) button->object().setActive(false);
  }
  for (const Ref<Tween>& tween : copy.getAll<Tween>()) tween->destroy();
  normaliseRootVisual(copy);
}

}  // namespace

void TransitionOverlay::EnsureTransitionRig() {
  if (!fallbackCamera) {
    fallbackCamera = object().addInactiveChild("TransitionFallbackCamera");
    // Draws no objects and only clears to a colour, so the screen is still painted while no scene
    // camera exists.
    fallbackCamera->add<Camera>(CameraSettings{.depth = kFallbackCameraDepth,
                                               .cullingMask = 0,
                                               .background = Background::Color,
                                               .allowsMultisampling = false,
                                               .drawsShadows = false});
  }
  if (!overlayCanvas) {
    const ui::Node canvas = ui::canvas(object().addInactiveChild("TransitionOverlayCanvas"), kOverlaySortingOrder,
                                       {.mode = ui::Scaler::Mode::Match});
    canvas.panel("Backdrop", kBlack).touchable();
    overlayCanvas = canvas.get<ui::Canvas>();
  }
}

void TransitionOverlay::ShowTransitionOverlay(Ref<SceneObject> source) {
  EnsureTransitionRig();
  // A loading panel is searched for only when there is neither a source nor a copy to show.
  if (!source && !clonedLoadingScreen) {
    if (const auto panel = Scenes::find<LoadingPanel>()) source = panel->object();
  }
  if (source) {
    normaliseRootVisual(*source);
    source->setActive(true);
    if (!clonedLoadingScreen) cloneLoadingScreen(*source);
  }
  fallbackCamera->setActive(true);
  overlayCanvas->object().setActive(true);
}

void TransitionOverlay::cloneLoadingScreen(const SceneObject& source) {
  // With the source's scaler the copy keeps the proportions it had on its own canvas.
  if (const auto canvas = ui::Canvas::rootOf(source)) overlayCanvas->scaler = canvas->scaler;
  // The copy must not wake before it has been stripped.
  overlayCanvas->object().setActive(false);
  SceneObject& copy = source.copy(overlayCanvas->object());
  copy.setName("PersistentLoadingScreenClone");
  makeInert(copy);
  ui::Box::of(copy).stretch();
  copy.setLocalScale(1);
  copy.setActive(true);
  clonedLoadingScreen = copy;
  if (const auto skin = LoadingScreenSkin::Apply(copy)) skin->BeginLoading();
}

void TransitionOverlay::HideTransitionOverlay() {
  if (clonedLoadingScreen) clonedLoadingScreen->destroy();
  // Cleared by hand, so that the next request makes a fresh copy whenever the destruction takes
  // effect.
  clonedLoadingScreen = nullptr;
  overlayCanvas->object().setActive(false);
  fallbackCamera->setActive(false);
}

}  // namespace lumbreck
