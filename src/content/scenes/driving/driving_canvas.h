// The screen of a driving level: its controls, readouts, notices, prompts and panels.
#pragma once

#include <memory>

#include "engine/core/object.h"

namespace lumbreck {

namespace ui {
class Button;
class Text;
}  // namespace ui

class CameraControllerScript;
class GameMaster;
class SceneObject;
class Texture;
class TrainMove;

/// What the level needs of the screen beyond the fields of the three components that it is wired to.
struct DrivingCanvas {
  Ref<SceneObject> canvas;

  /// A column at the top middle, in which notices that show together do not overlap. Add more with `theme::notice`.
  Ref<SceneObject> notices;
  /// These four hide themselves.
  Ref<SceneObject> SpeedLimitUI;
  Ref<SceneObject> SpeedCrossUI;
  Ref<SceneObject> StationCrossUI;
  Ref<SceneObject> TrackBusyUI;
  /// The number on the sign in `SpeedLimitUI`.
  Ref<ui::Text> speedLimitNumber;

  /// Children of `RaceBtnPanel`, for lessons to point at and bring to the front.
  Ref<SceneObject> throttlePanel;
  Ref<SceneObject> junctionPanel;
  Ref<ui::Button> brakeButton;
  Ref<ui::Button> hornButton;
  /// The arrows over the junction buttons, hidden until a junction calls for them.
  Ref<SceneObject> LeftArrowIndicator;
  Ref<SceneObject> RightArrowIndicator;

  /// Calls `continue_click`; a level whose prompt means something else subscribes it anew.
  Ref<ui::Button> continueButton;
  /// What the start screen says the level asks of the player. Left empty, it says what its mode does.
  Ref<ui::Text> goal;

  /// The frame at the top left, and the picture in it: the target for a camera that looks down on the train.
  Ref<SceneObject> minimap;
  std::shared_ptr<Texture> minimapPicture;
};

/// Builds the screen under `parent`, sets the screen fields of the three components and subscribes them to its buttons.
/// The scene provides the input dispatcher.
DrivingCanvas addDrivingCanvas(SceneObject& parent, GameMaster& master, TrainMove& move,
                               CameraControllerScript& cameras);

}  // namespace lumbreck
