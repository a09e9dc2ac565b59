// {"at": 150, "crane": "mobile", "side": "right", "wagon": 1, "loads": [{"load": "crate", "out": 4, "along": -3}]}
//
// A yard at which the train is loaded or unloaded. The first is the level's start; at the others the train is stopped
// with the middle of its engine at `at`.
#include "content/models/cranes/crane_yard_fittings.h"
#include "content/models/cranes/gantry_crane.h"
#include "content/models/cranes/mobile_crane.h"
#include "content/scenes/driving/features/cranes/crane_plan.h"
#include "content/scenes/driving/features/cranes/crane_screen.h"
#include "content/scenes/driving/features/cranes/crane_stops.h"
#include "content/scenes/driving/features/cranes/yard_site.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/hazards/stop_signal.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/level_ids.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/world/cranes/crane_croller.h"
#include "game/world/cranes/crane_pad.h"
#include "game/world/cranes/crane_pickable.h"
#include "game/world/cranes/crane_rigging.h"
#include "game/world/cranes/gantry_job.h"
#include "game/world/cranes/liftmanager.h"
#include "game/world/cranes/mobile_crane_controller.h"
#include "game/world/cranes/mobile_crane_job.h"

namespace lumbreck {
namespace {

constexpr float kDeckAboveYard = kWagonDeckHeight + kCraneYardBelowRail;
constexpr float kSquareDegrees = 0.1f;
constexpr Color kLoadMark = rgb(0xffd23c);
constexpr Color kSlotMark = rgb(0x4dff8a);

constexpr std::string_view kDestinationTag = "craneDestination";
/// Each is a little under the reach of the triggers that it stands for.
constexpr float kMobileTolerance = 0.85f;
constexpr float kGantryTolerance = 1.1f;
/// The tutorial never lowers the hook after the first lift, so there a load catches it from further above.
constexpr float kTaughtCatchRise = 0.8f;
/// Where the tutorial's timed moves start from: metres along the track, and the telescope's own units.
constexpr float kTaughtStartAlong = -6;
constexpr float kTaughtStartReach = 1.21f;
/// Where the mobile crane stands by in a gantry's yard.
constexpr Vec3 kStandbyPlace{-14, 0, 38};

// In the portal's space, for a yard on the right. Both look along the track, so the buttons keep their meaning.
constexpr Viewpoint kTravelView{{10, 13, -28}, {3.5f, 5.2f, 0}};
constexpr Viewpoint kHoistView{{8.5f, 12.6f, -25.5f}, {3.6f, 5, 0}};

// Works in two passes. plan() reserves the ground and settles whether this yard opens the level,
// and build() relies on that answer. Later yards reuse the first yard's liftmanager and mobile
// crane, so the first must be built before them.
class CraneYard final : public LevelFeature {
 public:
  explicit CraneYard(const Json& json)
      : LevelFeature(json), plan_(CranePlan::read(json)), site_{at - plan_.setback(), plan_.side} {}

  void plan(LevelPlan& plan) override {
    // True when no feature planned earlier has set a start. Otherwise checkLevel() refuses the
    // yard unless the level already has its crane stops.
    isFirst_ = !plan.start;
    site_.plan(*this, plan);
    // The gantry and its loads are built with the default rotation, so on a line that has turned
    // away they would stand askew. A mobile yard takes the yard's own rotation and may face
    // anywhere.
    if (isGantry() && angleBetween(site_.ground(plan.layout).forward(), kForward) > kSquareDegrees) {
      entry["at"].fail("must lie where the line runs the way it did at its start");
    }
    if (isFirst_) {
      plan.start = at;
      plan.startSide = plan_.side;
    } else {
      // The train has to be stopped here, so the line must be plain for the 110 m before `at`:
      // from 790 to 900 for a yard at 900. The first yard needs no approach because the train
      // starts there.
      requirePlainLine(*this, plan.layout, kCraneApproach, 0);
    }
  }

  void build(LevelContext& level) override {
    checkLevel(level);
    SceneObject& yard = site_.build(level);
    // Collected before this yard adds its own job. Afterwards the list would include that job,
    // which could then become its own predecessor.
    const std::vector<Ref<CraneJob>> earlier = level.props.findAllInTree<CraneJob>(Include::Inactive);
    liftmanager& stops = joinStops(level, yard);

    CraneJob& job = isGantry() ? addGantryJob(level, yard, stops) : addMobileJob(yard, stops);
    job.guide = stops.craneScript->rendererArrow;
    if (!earlier.empty()) job.previous = earlier.back();
    // Each lift is stored before the next is made, because addLift() numbers its load by the count
    // so far: level id 12 with three items gives 12, 13 and 14.
    for (const CranePlan::Item& item : plan_.items) job.lifts.push_back(addLift(level, yard, job, item));
    if (isFirst_) stops.craneScript->target1 = job.lifts.front().load;
    addMarks(yard, job);
    job.onLifted.subscribe(job, [] { TrainSfx::Play("points_switch", 0.8f); });
    job.onPlaced.subscribe(job, [] { TrainSfx::Play("parking_good", 0.7f); });
  }

 private:
  bool isGantry() const { return plan_.kind == CranePlan::Kind::Gantry; }

  void checkLevel(const LevelContext& level) const {
    if (!kCraneLevels.contains(level.file.id)) entry["crane"].fail("is for the crane levels");
    if (plan_.isTaught && !isFirst_) entry["taught"].fail("is for the level's first yard");
    if (!isFirst_ && !level.props.findInTree<liftmanager>(Include::Inactive))
      entry["at"].fail("must be the level's start");
    // Wagons count from 1 but the list from 0, and the size test comes first to guard the index.
    // With wagons 2 and 3 needed, a train of two fails at 3 before wagons[2] is read.
    for (int wagon = plan_.firstWagon; wagon < plan_.firstWagon + plan_.wagons; ++wagon) {
      if (level.file.coaches > 0 || wagon > std::ssize(level.file.wagons) ||
          level.file.wagons[wagon - 1] != WagonKind::Flat) {
        entry["wagon"].fail("must be a flat wagon of a train without coaches");
      }
    }
  }

  liftmanager& joinStops(const LevelContext& level, const SceneObject& yard) const {
    // The yard's +x points to the goods, so the mobile crane stands across the track from them, at
    // its full reach.
    const Pose crane{yard.toWorld(isGantry() ? kStandbyPlace : -kRight * kMobileCraneReach), yard.rotation()};
    if (isFirst_) return addCraneStops(level, crane, plan_.isTaught);
    liftmanager& stops = *level.props.findInTree<liftmanager>(Include::Inactive);
    stops.cranepos.emplace_back(level.addMarker("CranePosition", crane));
    addCranePoint(level, at);
    return stops;
  }

  CraneJob& addMobileJob(SceneObject& yard, liftmanager& stops) const {
    auto& job = yard.addChild("Job", {}, euler(0, 90, 0)).add<MobileCraneJob>();
    MobileCraneController& crane = *stops.craneScript;
    job.stops = stops;
    job.crane = crane;
    job.task = crane;
    job.hook = crane.hook;
    job.liftingHeight = kSlingHeight;
    job.tolerance = kMobileTolerance;
    job.startsOnFeet = plan_.isTaught;
    job.startTravel = plan_.isTaught ? kTaughtStartAlong * kTravelPerMetre : 0;
    job.startReach = plan_.isTaught ? kTaughtStartReach : 0;
    crane.onFeetDown.subscribe(job, &MobileCraneJob::checkFooting);
    crane.onFeetUp.subscribe(job, &MobileCraneJob::checkFooting);
    addMobileCranePad(job, plan_.isTaught);
    return job;
  }

  CraneJob& addGantryJob(const LevelContext& level, const SceneObject& yard, liftmanager& stops) const {
    constexpr float kClearance = 0.4f;
    // Takes the yard's position but not its rotation, since a yard on the left is turned by 180
    // degrees. The model is given the side as a sign instead.
    SceneObject& root = level.addMarker("GantryCrane", {yard.position(), {}});
    const GantryModel model = buildGantryCrane(root, signOf(plan_.side), level.file.id);
    const auto mount = [&](const Viewpoint& view) -> SceneObject& {
      return model.portal.addChild("GantryView", view.on(plan_.side).position, view.on(plan_.side).rotation());
    };
    model.controller.Camera_ = stops.camObj;
    model.controller.cameraPos1 = mount(kTravelView);
    model.controller.cameraPos2 = mount(kHoistView);

    auto& job = root.add<GantryJob>();
    job.stops = stops;
    job.gantry = model.controller;
    job.task = root.add<CS_Controller>();
    job.hook = model.controller.Hookobj;
    job.liftingHeight = loadSize(Load::Container).y;
    job.tolerance = kGantryTolerance;
    // A world height that clears a container standing on a wagon. With the rail at height 0 the
    // root is at -0.33, which cancels the 0.33 in kDeckAboveYard and leaves deck height plus
    // container height plus 0.4.
    job.obstacleHeight = root.position().y + kDeckAboveYard + job.liftingHeight + kClearance;
    connectTask(level, *job.task, stops);
    addGantryPad(job);
    return job;
  }

  /// Both places are turned as the crane's hook is, so that a load does not spin as it changes hands.
  SceneObject& addPlaceOnTrain(const LevelContext& level, const CranePlan::Item& item, Quat rotation) const {
    // Slots are metres from the yard's middle, and wagons follow the engine kCarPitch apart. With
    // a pitch of 14, a setback of 21 and a slot at -5, 26 / 14 rounds to wagon 2, and `along` is
    // -26 + 28 = 2, which is 2 m ahead of that wagon's middle.
    const int wagon = roundHalfAwayFromZero((plan_.setback() - item.slot) / kCarPitch);
    const float along = item.slot - plan_.setback() + static_cast<float>(wagon) * kCarPitch;
    // Worked out for the moment the wagon stands in the yard and faces along the line: its heading
    // combined with `turn` then gives `rotation`, wherever the wagon is while the level is built.
    const Quat turn = inverted(site_.ground(level.layout).rotation) * rotation;
    return level.train.consist.body(wagon).addChild("Place", {0, kWagonDeckHeight, along}, turn);
  }

  SceneObject& addPlaceInYard(SceneObject& yard, const CranePlan::Item& item, Quat rotation) const {
    // A yard on the left is turned by 180 degrees, which would reverse `along`. The sign undoes
    // that, so -3 lies 3 m back along the route on either side.
    SceneObject& bay = yard.addChild("Place", {item.out, 0, item.along * signOf(plan_.side)});
    bay.setRotation(rotation);
    addBay(bay, loadSize(item.load));
    if (isGantry() || !plan_.unloads) return bay;
    // The mobile crane always sets down at the height of a wagon's deck.
    addYardTrailer(bay, kDeckAboveYard);
    return bay.addChild("Deck", kUp * kDeckAboveYard);
  }

  CraneJob::Lift addLift(const LevelContext& level, SceneObject& yard, const CraneJob& job,
                         const CranePlan::Item& item) const {
    const Quat rotation = isGantry() ? Quat() : yard.rotation();
    SceneObject& onTrain = addPlaceOnTrain(level, item, rotation);
    SceneObject& inYard = addPlaceInYard(yard, item, rotation);
    // The piece's origin is where the hook takes hold, liftingHeight above the place. The model is
    // lowered by the same amount, so it rests on the place.
    SceneObject& load = (plan_.unloads ? onTrain : inYard).addChild("Piece", kUp * job.liftingHeight);
    SceneObject& slot = plan_.unloads ? inYard : onTrain;

    SceneObject& model = addLoad(load, item.load, level.file.id + static_cast<int>(job.lifts.size()));
    model.setLocalPosition(-kUp * job.liftingHeight);
    model.add<LoadGlide>();
    load.add<RigidBody>(Motion::Kinematic);
    slot.add<RigidBody>(Motion::Kinematic);
    if (isGantry()) {
      makeContainer(load, slot);
    } else {
      addSlings(model, loadSize(item.load), kSlingHeight);
      makePickable(load, slot);
    }
    // Must follow makeContainer() or makePickable(), which add the colliders fetched here. With
    // them disabled, no piece can be caught and no slot can take one until they are switched on.
    for (SceneObject* part : {&load, &slot}) part->get<Collider>()->setEnabled(false);
    return {load, slot};
  }

  void makePickable(SceneObject& load, SceneObject& slot) const {
    /// It reaches a piece that hangs at its carrying height.
    constexpr Vec3 kSlotColumn{0.8f, kSlingHeight + 1.5f, 0.8f};
    load.add<BoxCollider>(Vec3(1, MobileCraneController::kRestingBoxHeight, 1),
                          kUp * (plan_.isTaught ? kTaughtCatchRise : 0), Solidity::Trigger);
    auto& piece = load.add<CranePickable>();
    piece.tagOfClaw = MobileCraneController::kHookTag;
    piece.tagOfDestination = kDestinationTag;
    // Matches the height at which addLift() puts a piece's origin above its place, so the two must
    // change together.
    piece.OffsetPlacement = kUp * kSlingHeight;
    slot.setTag(std::string(kDestinationTag));
    slot.add<BoxCollider>(kSlotColumn, kUp * (kSlotColumn.y / 2), Solidity::Trigger);
  }

  static void makeContainer(SceneObject& load, SceneObject& slot) {
    constexpr float kCatchWidth = 1.2f;
    /// The spreader catches, and the slot takes, from this far above.
    constexpr float kCatchHeight = 0.2f;
    const float height = loadSize(Load::Container).y;
    // The origin is at the container's top, so the box reaches from its bottom to kCatchHeight
    // above it. For a height of 2.6 it is 2.8 tall and centred at -1.2, covering -2.6 to 0.2.
    load.add<BoxCollider>(Vec3(kCatchWidth, height + kCatchHeight, kCatchWidth), kUp * ((kCatchHeight - height) / 2),
                          Solidity::Trigger);
    load.add<containermanager>().containerobj = load;
    slot.setTag(std::string(containermanager::kDropTag));
    slot.add<BoxCollider>(Vec3(kCatchWidth, 2 * kCatchHeight, kCatchWidth), Vec3(), Solidity::Trigger);
  }

  void addMarks(SceneObject& yard, CraneJob& job) const {
    const Vec3 footprint = loadSize(isGantry() ? Load::Container : Load::Crate);
    auto& marks = yard.add<CraneMarks>();
    marks.job = job;
    marks.loadFrame = addTargetFrame(yard, footprint, kLoadMark);
    marks.slotFrame = addTargetFrame(yard, footprint, kSlotMark);
    marks.ring = addHookRing(yard);
  }

  // Must stay declared before site_, whose initialiser reads it, because members are initialised
  // in this order.
  CranePlan plan_;
  CraneYardSite site_;
  bool isFirst_ = false;
};

}  // namespace

FeaturePtr readCraneYard(const Json& entry) { return std::make_unique<CraneYard>(entry); }

}  // namespace lumbreck
