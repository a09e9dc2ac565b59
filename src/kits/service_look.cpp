/*
 * Builds the two pieces the local services share: a canvas kept across scenes, and a button with a
 * caption.
 */
#include "kits/service_look.h"

#include "engine/scene/scenes.h"

namespace lumbreck::service_look {

ui::Node lastingCanvas(std::string name, int sortingOrder, ui::Scaler scaler) {
  const ui::Node canvas = ui::canvas(std::move(name), sortingOrder, scaler);
  Scenes::keepAcrossScenes(canvas.object());
  return canvas;
}

ui::Node button(ui::Node parent, std::string name, std::string caption, Color color) {
  // No click handler is passed here; the caller adds its own with onClick, as the consent form
  // does.
  const ui::Node face = parent.button(std::move(name), nullptr, color).rounded(24);
  face.get<ui::Button>().pressedScale = 0.96f;
  face.text("Caption", std::move(caption), 38, kInk).bold().singleLine().shrinkToFit(20).inset({16, 0});
  return face;
}

}  // namespace lumbreck::service_look
