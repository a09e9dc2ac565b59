// {"at": 1700, "cargoDelivery": "Harbour Depot", "side": "left", "fullStop": true}
//
// The yard where the coupled wagons are unloaded and the level is won. `at` is where the middle of the engine should
// stand.
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/freight/freight_yard.h"
#include "content/scenes/driving/features/freight/goods_wagon.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "engine/animation/animator.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/world/cargo/stop_cargo.h"
#include "game/world/cargo/unloading.h"

namespace lumbreck {
namespace {

/// Every wagon stands beside the yard wherever in the stop zone the train halts.
constexpr float kYardMiddleBehind = 28;
constexpr float kYardLength = 140;

// In the engine's space, for a yard on the right.
constexpr Viewpoint kShotStart{{17, 6, 9}, {2, 1.5f, -20}, 50};
constexpr Viewpoint kShotEnd{{20, 10, -6}, {1, 1, -34}, 50};
constexpr float kShotSeconds = 4;

class CargoDelivery final : public LevelFeature {
 public:
  explicit CargoDelivery(const Json& json)
      : LevelFeature(json), site_(json, "cargoDelivery", at - kYardMiddleBehind, kYardLength) {
    json.allowOnly({"at", "cargoDelivery", "side", "fullStop"});
  }

  void plan(LevelPlan& plan) override {
    site_.plan(plan);
    plan.finish = at;
  }

  void build(LevelContext& level) override {
    const Ref<StopCargo> coupling = level.triggers.findInTree<StopCargo>(Include::Inactive);
    if (!coupling) entry["cargoDelivery"].fail("needs a \"coupling\" before it");
    stockYard(site_.build(level), kYardLength, level.file.seed + 1);
    const auto [stop, manager] = addUnloadingStop(level, site_, at);
    coupling->CompletePoint = stop.zone;
    stop.zone.setActive(false);

    manager.OffObject = {stop.zone.findChild("Glow"), level.cameras.CameraBtnPanel};
    std::erase(manager.OffObject, nullptr);
    for (const Ref<GoodsWagon>& wagon : level.train.consist.carParent->findAllInTree<GoodsWagon>(Include::Inactive)) {
      manager.OffObject.emplace_back(wagon->object());
      manager.Onobject.emplace_back(
          addUnloadedWagon(*wagon->object().parent(), wagon->kind, wagon->variant, signOf(site_.side)));
    }
    manager.Onobject.emplace_back(addClosingShot(level));
  }

 private:
  /// Sweeps over the unloaded wagons, and then puts the cargo stop that wins the level round the standing engine.
  SceneObject& addClosingShot(const LevelContext& level) const {
    const Ref<SceneObject> finish =
        level.addTrigger("CargoStop", "cargostoppoint", at - kStopZoneBefore, kStopZoneBefore + kStopZoneAfter);
    finish->setActive(false);
    const Viewpoint from = kShotStart.on(site_.side);
    const Viewpoint to = kShotEnd.on(site_.side);
    SceneObject& camera = inPlaceOfStaticView(addLevelCamera(level.train.engine(), "UnloadingCamera", from, 1));
    camera.add<Animator>(playing(AnimationClip("Unloaded")
                                     .move("", {{0, from.position}, {kShotSeconds + 1, to.position}})
                                     .turn("", {{0, from.rotation()}, {kShotSeconds + 1, to.rotation()}})
                                     .at(kShotSeconds, [finish](SceneObject&) { finish->setActive(true); })));
    return camera;
  }

  YardSite site_;
};

}  // namespace

FeaturePtr readCargoDelivery(const Json& entry) { return std::make_unique<CargoDelivery>(entry); }

}  // namespace lumbreck
