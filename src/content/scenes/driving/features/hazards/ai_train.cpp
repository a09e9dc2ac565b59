/*
 * Builds computer-driven trains and, on request, makes them something to collide with. addAiTrain
 * lays out the cars and gives them a follower; makeHazard then adds triggers, collision rules and
 * an inactive wreck to that finished train. Pass both the same kind, since the wreck is modelled
 * afresh from the kind and the number of cars.
 */
#include "content/scenes/driving/features/hazards/ai_train.h"

#include "content/models/trains/livery.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/world/ai_trains/ai_train_collision.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"
#include "game/world/traffic/traffic_car_collision.h"

namespace lumbreck {
namespace {

/// Lower than the player's engine, so that triggers can be hung for that alone.
constexpr Vec3 kCarBoxSize{2.8f, 3, kCarPitch};
constexpr Vec3 kCarBoxCenter{0, 2, 0};
/// Trains run on for half a second after they meet. Meeting early keeps them from passing through each other.
constexpr float kFeelerLength = 9;
constexpr float kWreckRecoil = 9;
constexpr float kWreckDrag = 2;

constexpr std::array kGoods{WagonKind::Container, WagonKind::Tank, WagonKind::Box, WagonKind::Timber, WagonKind::Coal};

// Halving the index gives neighbours the same load: car 1 is a container, 2 and 3 are tanks, 4 and
// 5 boxes, and car 10 starts again with containers. The train and its wreck both use this index,
// so their wagons match.
void addGoodsWagon(SceneObject& parent, int car) { addWagon(parent, kGoods[(car / 2) % kGoods.size()], car); }

/// Not the livery that the player's train starts in.
TrainLook lookOf(TrainKind kind) { return {kind, 1 + static_cast<int>(kind) % (kLiveryCount - 1)}; }

SceneObject& addWreckOf(const AiTrain& train, TrainKind kind) {
  const int cars = static_cast<int>(train.consist.cars.size());
  // As a child of the engine it travels with the train while inactive, staying 9 m behind the
  // engine's own place.
  SceneObject& wreck = train.consist.body(0).addInactiveChild("AiWreck", -kForward * kWreckRecoil);
  addWreck(wreck, lookOf(kind), kind == TrainKind::Freight ? 1 : cars);
  // Seeding with the number of cars gives trains of equal length the same jumble each time.
  Random jumble(cars);
  for (int car = 1; kind == TrainKind::Freight && car < cars; ++car) {
    // Odd cars turn one way and even ones the other, so the wagons lie in a zigzag.
    const float swing = car % 2 == 0 ? 1.f : -1.f;
    const Quat tilt = euler(0, swing * jumble.range(4, 13), jumble.range(-9, 9));
    addGoodsWagon(wreck.addChild("Wagon", {0, -0.3f, -kCarPitch * static_cast<float>(car)}, tilt), car);
  }
  auto& body = wreck.add<RigidBody>();
  // Without gravity the wreck cannot fall through the ground, and the drag alone slows its slide.
  body.useGravity = false;
  body.drag = kWreckDrag;
  wreck.add<TrainAfterCollision>();
  return wreck;
}

}  // namespace

TrainKind readTrainKind(const Json& value) {
  // The names follow the order of TrainKind. lookOf computes the livery from the same values, so
  // moving a kind also changes its colours.
  return value.asOneOf<TrainKind>({"commuter", "diesel", "steam", "express", "freight", "bullet"});
}

Consist addAiConsist(SceneObject& root, const TrainStart& start, TrainKind kind, int cars) {
  Consist consist = Consist::on(root, start);
  consist.addCars(lookOf(kind), kind == TrainKind::Freight ? 1 : cars);
  // Starts after the cars already made, so only a freight train gets wagons here.
  for (int car = static_cast<int>(consist.cars.size()); car < cars; ++car) addGoodsWagon(consist.addCar("Wagon"), car);
  return consist;
}

AiTrain addAiTrain(const LevelContext& level, const TrainStart& start, TrainKind kind, int cars) {
  SceneObject& root = level.props.addChild("AiTrain");
  const Consist consist = addAiConsist(root, start, kind, cars);
  auto& follower = root.add<TrainAiControllerzz>();
  follower.splineController = consist.bodies;
  follower.TrainManagerScript = consist.manager;
  return {root, consist, follower};
}

AiTrainHazard makeHazard(const AiTrain& train, TrainKind kind, const std::string& tag) {
  for (const Ref<SplineController>& car : train.consist.bodies) {
    const float feeler = car == train.consist.bodies.front() ? kFeelerLength : 0;
    car->object().setTag(tag);
    car->object().add<RigidBody>(Motion::Kinematic);
    // Only the leading box is longer. Moving its centre forward by half the feeler, 4.5 m, leaves
    // the rear end in place and puts all 9 m in front.
    car->object().add<BoxCollider>(kCarBoxSize + kForward * feeler, kCarBoxCenter + kForward * (feeler / 2),
                                   Solidity::Trigger);
  }
  auto& rules = train.consist.body(0).add<AiTrainCollision>();
  rules.trainAIMangr = train.root;
  // The wreck is not linked to the rules here; the caller receives both.
  return {rules, addWreckOf(train, kind)};
}

}  // namespace lumbreck
