/*
 * Creates the canvas of a driving level and has each group of controls, prompts and panels built
 * onto it. The helpers share one `Wiring`, through which they fill in the returned struct and the
 * fields of the three components.
 */
#include "content/scenes/driving/driving_canvas.h"

#include "content/scenes/driving/canvas/canvas_parts.h"
#include "game/presentation/cameras/camera_controller_script.h"

namespace lumbreck {

ui::Node driving_screen::hangUnderBanner(ui::Node element, float across, Vec2 position, Vec2 size) {
  // `across` sets both the alignment and the anchor: 0 hangs the element from the left edge, 0.5
  // from the middle.
  element.at({across, 1}, position, size).box().setAnchors({across, kUnderBanner});
  return element;
}

DrivingCanvas addDrivingCanvas(SceneObject& parent, GameMaster& master, TrainMove& move,
                               CameraControllerScript& cameras) {
  const ui::Node canvas = ui::canvas(parent.addChild("Canvas"));
  DrivingCanvas screen{.canvas = canvas};
  cameras.MainCameraTouchArea = canvas.child("MainCameraTouchArea").touchable().hidden();
  cameras.CabinCameraTouchArea = canvas.child("CabinCameraTouchArea").touchable().hidden();
  cameras.CarCameraTouchArea = canvas.child("CarCameraTouchArea").touchable().hidden();

  const driving_screen::Wiring wiring{master, move, cameras, screen};
  const ui::Node hud = canvas.child("Hud").with<ui::SafeArea>();
  driving_screen::addDrivingControls(hud, wiring);
  driving_screen::addSideControls(hud, wiring);
  driving_screen::addPrompts(hud, wiring);
  driving_screen::addPanels(canvas, wiring);
  // Comes last so that it lies over the controls and panels and takes their touches.
  driving_screen::addStartScreen(canvas, hud, wiring);
  return screen;
}

}  // namespace lumbreck
