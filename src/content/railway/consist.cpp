/*
 * Equips cars with the controllers that carry them along the spline and registers them with the
 * train's lists. The constructor hands the track, the start and the car measures to the manager;
 * after that each new car passes through `equip`, which appends to `cars` and `bodies` together,
 * so one index fits both.
 */
#include "content/railway/consist.h"

#include <utility>

#include "kits/spline/spline.h"

namespace lumbreck {

Consist::Consist(TrainManager& train, const TrainStart& start)
    : manager(train), carParent(train.object()), start_(start) {
  train.Spline = start.track;
  train.Position = start.distance;
  train.CarSize = kCarLength;
  train.AxisDistance = kCarWheelbase;
  train.CarGap = kCarGap;
}

SceneObject& Consist::equip(TrainCarManager& car, std::string bodyName) {
  // The number of cars so far is the index of the new one, so this must come before the car is
  // appended.
  const float middle = TrainManager::GetStartingPosition(static_cast<int>(cars.size()), 0, kCarLength, kCarGap);
  const auto addController = [&](std::string name, float ahead) -> SplineController& {
    // Facing backward flips the car's position and the axle's offset alike, so the front axle
    // still leads.
    const float distance = start_.distance + signOf(start_.facing) * (middle + ahead);
    auto& controller = car.object().addChild(std::move(name)).add<SplineController>(start_.track, distance);
    controller.direction = start_.facing;
    controller.refresh();
    return controller;
  };
  car.FrontAxis = addController("FrontAxis", kCarWheelbase / 2);
  car.BackAxis = addController("BackAxis", -kCarWheelbase / 2);
  car.Waggon = addController(std::move(bodyName), 0);
  cars.emplace_back(car);
  bodies.push_back(car.Waggon);
  return car.Waggon->object();
}

std::vector<TrainCarModel> Consist::addCars(TrainLook look, int count) {
  std::vector<TrainCarModel> models;
  models.reserve(count);
  for (int index = 0; index < count; ++index) {
    models.push_back(addTrainCar(addCar(index == 0 ? "Engine" : "Coach"), look, roleInTrain(index, count)));
  }
  return models;
}

// An index without a car throws, as `at` checks the range.
SceneObject& Consist::body(int car) const { return bodies.at(car)->object(); }

std::vector<Ref<SplineController>> Consist::allControllers() const {
  std::vector<Ref<SplineController>> controllers;
  for (const Ref<TrainCarManager>& car : cars) {
    controllers.insert(controllers.end(), {car->Waggon, car->FrontAxis, car->BackAxis});
  }
  return controllers;
}

}  // namespace lumbreck
