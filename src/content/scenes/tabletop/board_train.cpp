/*
 * Assembles a computer-driven toy train from a kind, a number of cars and an optional colour, and
 * adds the explosion for a crash. The cars hang from one root that has the only body, and each
 * carries a scaled collider and a model that is hidden beyond the board. Spacing, colliders,
 * models and smoke are scaled one by one, because the root itself keeps its size. The follower
 * comes last, since it takes the controllers of all the cars.
 */
#include "content/scenes/tabletop/board_train.h"

#include "content/models/effects/fireball.h"
#include "content/models/trains/livery.h"
#include "content/models/trains/wagon_model.h"
#include "content/scenery/palette.h"
#include "content/scenes/driving/features/hazards/ai_train.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/storage/json.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/ai_trains/train_ai_controllerzz.h"

namespace lumbreck::tabletop {
namespace {

constexpr int kMostCars = 6;
constexpr Vec3 kCarBox{2.8f, 3.6f, kCarLength};
/// Toy proportions, which read better from far above.
constexpr Vec3 kPlumpness{1.25f, 1.05f, 1};
// Picked by position behind the engine, so the first wagon is timber, then container, coal and
// tank, and the fifth is timber again.
constexpr std::array kLoads{WagonKind::Tank, WagonKind::Timber, WagonKind::Container, WagonKind::Coal};

void addCarModel(SceneObject& model, const TrainMake& make, int index) {
  // Wagons return before the painting below, so on a freight train a chosen colour reaches the
  // engine alone.
  if (make.kind == TrainKind::Freight && index > 0) {
    addWagon(model, kLoads[index % kLoads.size()], index);
    return;
  }
  const TrainLook look{make.kind, 1};
  addTrainCar(model, look, roleInTrain(index, make.cars));
  if (!make.color) return;
  // The roof too, since that is most of what shows.
  const auto painted = trainMaterial(Livery{*make.color, make.color->shaded(0.35f), kOffWhite, *make.color});
  for (const Ref<MeshRenderer>& renderer : model.findAllInTree<MeshRenderer>(Include::Inactive)) {
    // Compares materials by identity, so this relies on trainMaterial() handing out the same
    // object for the same livery. Parts with another material keep it.
    if (renderer->material == trainMaterial(look.kind, look.livery)) renderer->material = painted;
  }
}

}  // namespace

// Missing fields give a commuter train of two cars. A colour is not read here, so the caller sets
// it.
TrainMake TrainMake::read(const Json& train) {
  return {train.has("kind") ? readTrainKind(train["kind"]) : TrainKind::Commuter,
          train.has("cars") ? train["cars"].asIntIn(2, kMostCars) : 2};
}

BoardTrain addTrain(const Tabletop& board, const TrainStart& start, const TrainMake& make, Solidity solidity) {
  const float scale = board.size.scale;
  SceneObject& root = board.root.addChild("Train");
  // One body for all the cars, so that they do not run into each other in a bend.
  root.add<RigidBody>(Motion::Kinematic);
  Consist consist = Consist::on(root, start);
  // The lengths are in metres of the board and have to shrink with the cars, or the gaps and axles
  // would not fit the models.
  consist.manager->CarSize *= scale;
  consist.manager->AxisDistance *= scale;
  consist.manager->CarGap *= scale;
  for (int index = 0; index < make.cars; ++index) {
    SceneObject& car = consist.addCar(index == 0 ? "Engine" : "Coach");
    car.setTag(std::string(kAiTrainTag));
    // Raised by half its height, so that the box stands on the car's origin. At a scale of 0.1 it
    // is 0.36 high with its centre at 0.18.
    car.add<BoxCollider>(kCarBox * scale, kUp * (kCarBox.y * scale / 2), solidity);
    SceneObject& model = car.addChild("Model");
    addCarModel(model, make, index);
    model.setLocalScale(kPlumpness * scale);
    // Half a car's pitch as margin hides the model when its end reaches the edge, before it could
    // stick out over it.
    showOnlyOnBoard(model, board.size, kCarPitch / 2);
    for (const Ref<ParticleSystem>& smoke : model.findAllInTree<ParticleSystem>(Include::Inactive)) {
      smoke->size = {smoke->size.min * scale, smoke->size.max * scale};
    }
  }
  auto& follower = root.add<TrainAiControllerzz>();
  follower.splineController = consist.allControllers();
  follower.TrainManagerScript = consist.manager;
  return {root, consist, follower};
}

SceneObject& addExplosion(SceneObject& parent, float size) {
  SceneObject& explosion = addFireball(parent, {}, size);
  sounds::addSource(explosion, sounds::kExplosion).playOnEnable = true;
  return explosion;
}

}  // namespace lumbreck::tabletop
