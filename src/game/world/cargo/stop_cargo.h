// The coupling point of a cargo level, which also holds the engine to shunting speed while it backs up.
#pragma once

#include <vector>

#include "game/world/player_trigger.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
}

class Cargo_Controller;
class TrainMove;

class StopCargo : public PlayerTrigger {
 public:
  void onAfterFrame() override;

  Ref<TrainMove> TrainmoveScript;
  /// The throttle.
  Ref<ui::Scrollbar> TurtleScroll;
  /// The waiting wagons as a still model, and the cars that take their place.
  Ref<SceneObject> FakeBuggy;
  std::vector<Ref<SceneObject>> CargoBuggy;
  /// The unloading stop, which shows only once there is something to unload.
  Ref<SceneObject> CompletePoint;
  Ref<Cargo_Controller> CargoScript;
  /// The wagons are coupled.
  bool SpeedControlBol = false;
  /// Allows a brisker shunting speed, for a long way back.
  bool cargolvlSpeedadjust = false;

 private:
  void onPlayerEnter() override;
  void OffCamera1();
};

}  // namespace lumbreck
