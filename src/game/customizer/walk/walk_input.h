// What the player's fingers ask of the walk, besides the joystick.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// The walk's buttons are bound to it.
class GameControl final : public Component {
 public:
  enum class ControlMode { simple = 1, touch = 2 };

  static inline Ref<GameControl> manager;
  static inline PerRun<bool> driving;
  static inline PerRun<bool> jump;
  static inline PerRun<bool> Run;

  /// Only `touch` can sprint.
  ControlMode controlMode = ControlMode::simple;
  /// Seconds until getting in or out is possible again.
  float drivingTimer = 0;

  void onStart() override { manager = this; }
  void onFrame() override;
  void GetInVehicle() { setDriving(true); }
  void GetOutVehicle() { setDriving(false); }
  void Jumping() { jump = true; }
  void Sprintdown() { Run = true; }
  void SprintdUp() { Run = false; }

 private:
  void setDriving(bool inVehicle);
};

/// A touch that begins on the right half of the screen turns the follow camera.
class LookPanel final : public Component {
 public:
  static inline PerRun<bool> isTouching;
  /// Pixels a frame; it stays in force while the finger rests.
  static inline PerRun<Vec2> lookDelta;

  static bool IsInside(Vec2 pos);
  void onFrame() override;
  void onDisable() override { letGo(); }

 private:
  static void letGo();

  Vec2 lastPos;
};

}  // namespace lumbreck
