/*
 * Asks the train for its leading car on each call and keeps nothing, preferring the axle's
 * controller to the body's.
 */
#include "game/train/front_car.h"

#include "game/train/train_car_manager.h"
#include "game/train/train_move.h"

namespace lumbreck {

Ref<SplineController> frontControllerOf(const TrainMove& move) {
  const Ref<TrainCarManager> car = move.leadingCar();
  if (!car) return {};
  return car->FrontAxis ? car->FrontAxis : car->Waggon;
}

}  // namespace lumbreck
