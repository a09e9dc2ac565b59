// Small components that move what the menus put on show.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

/// Drives its object to `Target1` while `me` turns toward `TruckLook`.
class TrainMoveMenu final : public Component {
 public:
  Ref<SceneObject> Target1;
  Ref<SceneObject> TruckLook;
  /// Its own object when empty.
  Ref<SceneObject> me;
  float speed = 0;

 private:
  enum class Phase { Driving = 1, Arrived };

  void onStart() override;
  void onFrame() override;

  Phase counter = Phase::Driving;
};

/// Stops a `TrainMoveMenu` some seconds after its own object has become active.
class TrainScriptFalseMenu final : public Component {
 public:
  Ref<TrainMoveMenu> TrainMoveMenuScript;

 private:
  void onStart() override;
  void checkrepeat();
  void UIDisable() { TrainMoveMenuScript->setEnabled(false); }
};

/// Slides its object toward `target` whenever it is shown; the first time, for five seconds at most.
class menutrainselection final : public Component {
 public:
  Ref<SceneObject> target;
  /// The local z that it goes back to when hidden.
  float startposition = 0;
  /// Units a second.
  float time_ = 0;

 private:
  void onEnable() override { start = true; }
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  void stop() { start = false; }

  bool start = false;
};

/// Enlarges the one of three pictures that a scroll bar points at.
class Scroll_bar_Script final : public Component {
 public:
  Ref<ui::Scrollbar> ScrollBarObj;
  Ref<SceneObject> train1image;
  Ref<SceneObject> train2image;
  Ref<SceneObject> train3image;

 private:
  void onFrame() override;
  void enlarge(Ref<SceneObject> chosen);
};

}  // namespace lumbreck
