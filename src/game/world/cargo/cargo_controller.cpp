/*
 * Sets the driving direction of a cargo train and places its wagons for coupling. Turning the
 * train moves the cabs, redirects every car and stops the train, while the callers choose the
 * camera. Ending the shunting hides the controls and then puts the engine, wagons and axles on the
 * coupling track, all measured from the engine's distance.
 */
#include "game/world/cargo/cargo_controller.h"

#include "engine/ui/controls/slider.h"
#include "game/missions/game_master.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kThrottleOpened = 0.2f;

}  // namespace

void Cargo_Controller::ForwardTrainCargo() {
  turnTrain(Direction::Forward);
  // Once the coupling shot has begun the cameras are left as they are, though the train still
  // turns.
  if (CamCragoanimation) return;
  Camera1->setActive(false);
  Camera2->setActive(true);
}

void Cargo_Controller::ReverseTrainCargo() {
  turnTrain(Direction::Backward);
  setActiveIfSet(hand, false);
  Camera1->setActive(true);
  Camera2->setActive(false);
}

void Cargo_Controller::AutoSlctrevCargo() {
  ReverseTrainCargo();
  TutrFingrupimg->setActive(true);
}

void Cargo_Controller::turnTrain(Direction direction) {
  Reversbool = direction == Direction::Backward;
  // Height and sideways place come from the first cab and are given to all of them, so that one
  // must be set. Only z changes: -3.59 forward, 3.59 in reverse.
  Vec3 cabPlace = Enginecompartment->localPosition();
  cabPlace.z = Reversbool ? kCabShift : -kCabShift;
  for (const Ref<SceneObject>& cab : {Enginecompartment, C91_Locomotivecompartment, SE_engcompartment, Cargocompartment,
                                      Bulletcompartment, scondBulletcompartment}) {
    if (cab) cab->setLocalPosition(cabPlace);
  }
  for (const Ref<SplineController>& car : TrainMoveScript->splineController) car->direction = direction;
  TrainMoveScript->speedzero();
}

void Cargo_Controller::OffBtns() {
  for (const Ref<TrainCollisionScript>& rules : GMaster->TrainCollisionScriptScript) {
    if (rules) rules->cargoboolleft = rules->cargoboolright = false;
  }
  for (const Ref<SceneObject>& hidden : {BtnForward, BtnBackward, Atachtrig}) hidden->setActive(false);
  BuggySettings();
}

void Cargo_Controller::BuggySettings() {
  const auto placeCar = [this](SceneObject& body, int axles, float middle) {
    putOnTrack(body, middle);
    putOnTrack(*frontAxis[axles], middle + axleReach);
    putOnTrack(*backAxis[axles], middle - axleReach);
  };
  // Read before anything moves, since the engine is put back at this same distance on the coupling
  // spline.
  EnginePos = engine->get<SplineController>()->distance();
  for (int wagon = 0; wagon < kWagonCount; ++wagon) {
    // With the engine at 100 and a pitch of 13, the wagons' middles fall at 87, 74, 61 and 48.
    placeCar(*Buggy[wagon], wagon, EnginePos - wagonPitch * static_cast<float>(wagon + 1));
  }
  placeCar(*engine, kWagonCount, EnginePos);
}

void Cargo_Controller::putOnTrack(SceneObject& part, float position) const {
  SplineController& controller = *part.get<SplineController>();
  // The spline goes first because the distance is meant along the new one.
  controller.setSpline(spline->spline());
  controller.setDistance(position);
}

void Cargo_Controller::onFrame() {
  // Checked each frame, so a pointer shown while the throttle is already past 0.2 disappears
  // again.
  if (ScrollBAr->value() > kThrottleOpened) TutrFingrupimg->setActive(false);
}

}  // namespace lumbreck
