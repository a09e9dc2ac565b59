/*
 * Turns a train's kind, livery and role into scene objects. `addTrainCar` picks a `CarDesign` for
 * the role, hands it to `assembleCar` under a key, and then gives engines their light and a steam
 * engine its moving parts. `addStandingTrain` lines such cars up behind one another, and
 * `addWreck` takes a standing train and bends, darkens and ignites it.
 */
#include "content/models/trains/train_model.h"

#include <fmt/core.h>

#include "content/models/night_lamps.h"
#include "content/models/trains/car_assembly.h"
#include "content/models/trains/designs.h"
#include "content/models/trains/running_gear.h"
#include "content/models/trains/steam_engine.h"
#include "engine/render/renderers/particle_system.h"

namespace lumbreck {
namespace {

bool isMultipleUnit(TrainKind kind) {
  return kind == TrainKind::Commuter || kind == TrainKind::Express || kind == TrainKind::Bullet;
}

// The multiple units share the default branch, so a new kind with a locomotive of its own needs a
// case here or it silently gets a driving car.
CarDesign designEngine(TrainKind kind) {
  switch (kind) {
    case TrainKind::Diesel: return designStreamlinedDiesel();
    case TrainKind::Steam: return designSteamEngine();
    case TrainKind::Freight: return designFreightDiesel();
    default: return designDrivingCar(kind, kHeadlamp);
  }
}

CarDesign designCar(TrainKind kind, CarRole role) {
  if (role == CarRole::Engine) return designEngine(kind);
  if (role == CarRole::Coach || !isMultipleUnit(kind)) return designCoach(kind, role == CarRole::Tail);
  CarDesign tail = designDrivingCar(kind, kTailLamp);
  // A driving car is designed facing +z like any other, so the tail has to be turned round for its
  // cab to look backward.
  tail.reverse();
  return tail;
}

void addFire(SceneObject& car) {
  car.addChild("Smoke", {0, 3, 3})
      .add<ParticleSystem>(ParticleSettings{.rate = 9,
                                            .burst = 8,
                                            .maxParticles = 50,
                                            .shapeSize = {2, 1, 4},
                                            .speed = {2, 4},
                                            .lifetime = {2.5f, 4},
                                            .acceleration = {0.6f, 1.2f, 0},
                                            .size = {1.6f, 2.4f},
                                            .growth = 3,
                                            .startColor = rgb(0x2a2827, 0.8f),
                                            .endColor = rgb(0x77746f, 0.5f)});
  car.addChild("Flames", {0, 3.8f, 1})
      .add<ParticleSystem>(ParticleSettings{.rate = 22,
                                            .burst = 12,
                                            .shapeSize = {3, 1, 3},
                                            .speed = {1.5f, 3.5f},
                                            .lifetime = {0.4f, 0.9f},
                                            .size = {1.2f, 2.f},
                                            .growth = 0.4f,
                                            .startColor = rgb(0xffc04a),
                                            .endColor = rgb(0xe0400e),
                                            .glows = true});
}

}  // namespace

TrainCarModel addTrainCar(SceneObject& parent, TrainLook look, CarRole role) {
  // A steam engine gets "2/Car0". The livery is left out because it reaches the car only through
  // the material; a design that came to depend on it would need it in the key.
  const std::string key = fmt::format("{}/Car{}", static_cast<int>(look.kind), static_cast<int>(role));
  const auto design = [&] { return designCar(look.kind, role); };
  TrainCarModel car = assembleCar(parent, key, design, trainMaterial(look.kind, look.livery));
  if (look.kind == TrainKind::Steam && role == CarRole::Engine) addSteamMotion(*car.body->get<RunningGear>(), look);
  if (role == CarRole::Engine) addHeadlight(*car.headlamp);
  return car;
}

SceneObject& addStandingTrain(SceneObject& parent, TrainLook look, int cars) {
  SceneObject& train = parent.addChild("Train");
  for (int index = 0; index < cars; ++index) {
    // The engine is at 0 and the third car at −33.2. A train of one car is just an engine, as
    // index 0 wins over the tail.
    addTrainCar(train.addChild("Car", {0, 0, -kCarPitch * static_cast<float>(index)}), look, roleInTrain(index, cars));
  }
  return train;
}

// Needs at least one car, because the headlamp and the fire both belong to the engine.
SceneObject& addWreck(SceneObject& parent, TrainLook look, int cars) {
  SceneObject& wreck = addStandingTrain(parent, look, cars);
  wreck.setName("Wreck");
  wreck.findDescendant("Headlamp")->setActive(false);
  // The cars have folded up behind the engine, each less than the one before it.
  float violence = 1;
  // `violence` runs 1, −0.68, 0.46, −0.31, so the cars yaw by 11, −7.5, 5.1 and −3.5 degrees in a
  // zigzag. Lift and scorching use its absolute value: every car rises, and the engine is darkened
  // to 0.6, the second car to about 0.73.
  for (SceneObject* car : wreck.children()) {
    const float force = std::abs(violence);
    car->setLocalPosition(car->localPosition() + Vec3(0.5f * violence, 0.15f * force, 0));
    car->setLocalRotation(euler(0, 11 * violence, -17 * violence));
    for (const Ref<Renderer>& renderer : car->findAllInTree<Renderer>(Include::Inactive)) {
      renderer->properties.setColor("_Color", kWhite.shaded(1 - 0.4f * force));
    }
    violence *= -0.68f;
  }
  // Added after the loop, so that the scorching does not reach anything in the fire.
  addFire(wreck.child(0));
  return wreck;
}

}  // namespace lumbreck
