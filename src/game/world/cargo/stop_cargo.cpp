/*
 * Caps the speed of the cars while the engine backs under power, and couples the wagons when the
 * player enters the trigger. Coupling sets `SpeedControlBol`, which also ends the cap.
 */
#include "game/world/cargo/stop_cargo.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "game/presentation/cameras/smooth_follow_script.h"
#include "game/train/train_move.h"
#include "game/world/cargo/cargo_controller.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kShuntingSpeed = 3.8f;
constexpr float kBriskShuntingSpeed = 4.6f;
constexpr float kThrottleClosed = 0.1f;
constexpr float kCouplingShotSeconds = 3;
constexpr float kLoadedFollowDistance = 16;

}  // namespace

void StopCargo::onAfterFrame() {
  // A throttle at 0.1 or less counts as closed, and braking lifts the cap as well.
  const bool backsUnderPower =
      CargoScript->Reversbool && TurtleScroll->value() > kThrottleClosed && !TrainmoveScript->ApplyBrakesBool;
  if (!backsUnderPower || SpeedControlBol) return;
  const float cap = cargolvlSpeedadjust ? kBriskShuntingSpeed : kShuntingSpeed;
  // The cap only lowers a speed: with 3.8, a car at 6 drops to 3.8 and one at 2 keeps its 2.
  for (const Ref<SplineController>& car : TrainmoveScript->splineController) car->setSpeed(std::min(car->speed(), cap));
}

void StopCargo::onPlayerEnter() {
  Cargo_Controller& cargo = *CargoScript;
  cargo.TutrFingrupimg->setActive(true);
  SpeedControlBol = true;
  cargo.CamCragoanimation = true;
  cargo.ForwardTrainCargo();
  cargo.OffBtns();

  FakeBuggy->setActive(false);
  cargo.Camera1->get<Animator>()->setEnabled(true);
  // The first camera's animation has three seconds to play before the following camera takes over,
  // set further back at 16.
  invokeAfter(kCouplingShotSeconds, &StopCargo::OffCamera1);
  for (const Ref<SceneObject>& wagon : CargoBuggy) wagon->setActive(true);
  TurtleScroll->setValue(0);
  CompletePoint->setActive(true);
  TrainmoveScript->speedzero();
}

void StopCargo::OffCamera1() {
  CargoScript->Camera1->setActive(false);
  CargoScript->Camera2->setActive(true);
  CargoScript->Camera2->get<SmoothFollowScript>()->distance = kLoadedFollowDistance;
}

}  // namespace lumbreck
