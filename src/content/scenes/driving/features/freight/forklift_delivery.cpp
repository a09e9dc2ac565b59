// {"at": 1200, "forkliftDelivery": "Town Market", "side": "left", "fullStop": true}
//
// The end of a forklift level: the train stops with the middle of its engine at `at`, and the forklift takes a pallet
// from the wagon into the warehouse.
#include "content/models/freight/pallet.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/freight/forklift_rig.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/cargo/unloading.h"
#include "game/world/forklift/lifter_controller.h"
#include "game/world/forklift/pallet_load.h"

namespace lumbreck {
namespace {

/// The first wagon stands beside the yard wherever in the stop zone the train halts.
constexpr float kYardMiddleBehind = 8;
constexpr float kYardLength = 84;
/// In the warehouse's space.
constexpr Vec3 kBay{0, 0, -9};
constexpr Vec2 kBaySize{5, 4};
constexpr float kCarryHeight = 0.35f;

/// A still copy of the look of `pallet`.
void addPalletLike(const Palletload& pallet, SceneObject& parent, Vec3 position) {
  parent.addChild("Pallet", position).add<MeshRenderer>(pallet.object().get<MeshRenderer>()->mesh);
}

class ForkliftDelivery final : public LevelFeature {
 public:
  explicit ForkliftDelivery(const Json& json)
      : LevelFeature(json), site_(json, "forkliftDelivery", at - kYardMiddleBehind, kYardLength) {
    json.allowOnly({"at", "forkliftDelivery", "side", "fullStop"});
  }

  void plan(LevelPlan& plan) override {
    site_.plan(plan);
    plan.finish = at;
  }

  void build(LevelContext& level) override {
    const Ref<Palletload> pallet = level.props.findInTree<Palletload>(Include::Inactive);
    if (!pallet) entry["forkliftDelivery"].fail("needs a \"forkliftYard\" before it");
    const LifterController& loader = *pallet->Forklift->get<LifterController>();
    const FreightYard yard = site_.build(level);
    openForForklift(yard.warehouse, true);

    // All that the second forklift needs rides on the wagon, so it is in place wherever the train has stopped.
    SceneObject& shift = level.train.consist.body(1).addInactiveChild("Unloading", {}, site_.turn());
    addGangway(shift);
    const ForkliftRig rig = addForkliftRig(shift, {{kRampHead.x, kWagonDeckHeight, 0}}, forkliftPaint(level.file),
                                           *loader.rcccanvas->get<ForkliftGuide>(), *loader.traincanvas);
    rig.lifter.fork->setLocalPosition(kUp * (kForkRestHeight + kCarryHeight));
    addPalletLike(*pallet, *rig.lifter.fork, kPalletSeat);

    const auto [stop, manager] = addUnloadingStop(level, site_, at);
    manager.OffObject = {stop.zone, loader.traincanvas, loader.parrentbuggy};
    manager.Onobject = {shift, addBay(yard.warehouse.root, *pallet), loader.rcccanvas};
  }

 private:
  /// The yard's own crew has already brought the other pallet in.
  static SceneObject& addBay(SceneObject& warehouse, const Palletload& pallet) {
    constexpr float kRunInFromOutside = 5;
    SceneObject& bay =
        addGoal(warehouse, {kBay, euler(0, 180, 0)}, ForkliftGoal::Task::Deliver, kRunInFromOutside - kBay.z, kBaySize);
    addYardTrigger(bay, "unloadcomplete", {kBaySize.x, 2, kBaySize.y / 2}, kUp);
    const Vec3 beside = kRight * (kBaySize.x / 2 + kPalletSide);
    addPalletLike(pallet, bay, beside);
    addSolid(bay, beside, {kPalletSide, kLoadedPalletHeight, kPalletSide});
    return bay;
  }

  YardSite site_;
};

}  // namespace

FeaturePtr readForkliftDelivery(const Json& entry) { return std::make_unique<ForkliftDelivery>(entry); }

}  // namespace lumbreck
