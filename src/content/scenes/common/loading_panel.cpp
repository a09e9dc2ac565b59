/*
 * Puts the key art on a canvas of its own, scaled to cover the screen, and attaches the overlay
 * component to that image. It is the image that starts hidden, not the canvas, so activating the
 * component's object is enough to show it.
 */
#include "content/scenes/common/loading_panel.h"

#include "content/art/key_art.h"
#include "engine/ui/builder.h"

namespace lumbreck {
namespace {

constexpr int kSortingOrder = 30000;

}  // namespace

OFF_LoadingPanel& addLoadingPanel(std::string name, float delaySeconds, Ref<SceneObject> parent) {
  SceneObject& holder = parent ? parent->addChild("LoadingCanvas") : SceneObject::create("LoadingCanvas");
  const ui::Node panel = ui::canvas(holder, kSortingOrder).image(std::move(name), keyArt()).touchable().hidden();
  panel.get<ui::Image>().aspect = ui::Aspect::Cover;
  OFF_LoadingPanel& overlay = panel.object().add<OFF_LoadingPanel>();
  overlay.delaytime = delaySeconds;
  return overlay;
}

}  // namespace lumbreck
