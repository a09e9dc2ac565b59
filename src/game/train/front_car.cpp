#include "game/train/front_car.h"

#include "engine/scene/scene_object.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"

namespace lumbreck {

Ref<TrainCarManager> frontCarOf(const TrainMove& move) {
  if (!move.TrainManagerScript) return {};
  for (const Ref<TrainCarManager>& car : move.TrainManagerScript->object().findAllInTree<TrainCarManager>()) {
    if (car->isRunning() && (car->FrontAxis || car->Waggon)) return car;
  }
  return {};
}

Ref<SplineController> frontControllerOf(const TrainMove& move) {
  const Ref<TrainCarManager> car = frontCarOf(move);
  if (!car) return {};
  return car->FrontAxis ? car->FrontAxis : car->Waggon;
}

}  // namespace lumbreck
