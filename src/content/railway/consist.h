// Puts a train on a track: the objects and controllers that a `TrainManager` moves, with or without models.
#pragma once

#include <string>
#include <vector>

#include "content/models/trains/train_model.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"

namespace lumbreck {

struct TrainStart {
  Ref<Spline> track;
  /// Of the engine's front end, along `track`.
  float distance = 0;
  Direction facing = Direction::Forward;
};

/// A train under construction, of cars with the measures of train_kind.h.
class Consist {
 public:
  /// Makes `root` a train with no cars yet. `Manager` may be a class derived from `TrainManager`.
  template <class Manager = TrainManager>
  static Consist on(SceneObject& root, const TrainStart& start) {
    return {root.add<Manager>(), start};
  }

  /// Adds an empty car at the back and returns its body, which already stands in its place. The car's object holds
  /// "FrontAxis", "BackAxis" and the body, in that order. `Car` may be a class derived from `TrainCarManager`.
  template <class Car = TrainCarManager>
  SceneObject& addCar(std::string bodyName) {
    TrainCarManager& car = carParent->addChild("Car").add<Car>();
    return equip(car, std::move(bodyName));
  }
  /// Adds an engine and its coaches, `count` cars in all.
  std::vector<TrainCarModel> addCars(TrainLook look, int count);

  SceneObject& body(int car) const;
  /// The axles' controllers too, each car's body first.
  std::vector<Ref<SplineController>> allControllers() const;

  Ref<TrainManager> manager;
  /// Where new cars go; at first the root.
  Ref<SceneObject> carParent;
  std::vector<Ref<TrainCarManager>> cars;
  /// The bodies' controllers, front car first: set their speed to drive the train.
  std::vector<Ref<SplineController>> bodies;

 private:
  Consist(TrainManager& train, const TrainStart& start);
  SceneObject& equip(TrainCarManager& car, std::string bodyName);

  TrainStart start_;
};

}  // namespace lumbreck
