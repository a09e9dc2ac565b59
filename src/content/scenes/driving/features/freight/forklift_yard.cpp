// {"at": 150, "forkliftYard": "Oak Farm", "goods": "fruit", "forklift": [3, 20, 180],
//  "pallets": [{"place": [2, 11, 180]}, {"place": [0, 36, 0], "shelf": 1.1}], "obstacles": [{"place": [9, 14, 90],
//  "kind": "lorry"}]}
//
// The start of a forklift level; `at` is where the middle of the engine stands. A place is metres along the track from
// the middle of the first wagon, metres from the track, and a heading, where 0 faces the warehouse and 180 the train.
#include "content/modelling/mesh_builder.h"
#include "content/models/freight/pallet.h"
#include "content/models/freight/yard_furniture.h"
#include "content/models/vehicles/road_vehicles.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/features/freight/forklift_rig.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/game_master.h"
#include "game/theme/widgets.h"
#include "game/world/events/scene_switches.h"
#include "game/world/forklift/lifter_controller.h"
#include "game/world/forklift/pallet_load.h"
#include "game/world/forklift/wagon_side.h"

namespace lumbreck {
namespace {

using Task = ForkliftGoal::Task;

constexpr float kYardLength = 72;
constexpr float kHighestShelf = 1.8f;
// In the wagon's turned space, one for each listed pallet and in the same order. The middles are
// 4.2 m apart and kDropReach allows 1.5 m either way along the track, so 1.2 m stays free between
// the two zones and a pallet's underside can't touch both.
constexpr std::array<Vec3, 2> kDropPlaces{{{4.6f, kWagonDeckHeight, 0.7f}, {0.4f, kWagonDeckHeight, 0.7f}}};
/// How far from a drop place, across and along, a pallet's middle may be set down.
constexpr Vec2 kDropReach{1.5f, 0.65f};
/// From a forklift's origin to the middle of the pallet on its fork.
constexpr float kLoadAhead = kForkHeelZ + kPalletSeat.z;
constexpr float kRunIn = 6;

enum class Obstacle { Container, Lorry, Stock, Cones };

// Turns a level's [along, across, heading] into a pose on the yard's ground: [3, 20, 180] becomes
// x 3, z 20, turned half round. In this 72 m yard x may run from −33 to 33 and z from 5 to 41,
// limits included; beyond that the entry is refused.
Pose readPlace(const Json& json) {
  const Vec3 place = json.asVec3();
  if (std::abs(place.x) > kYardLength / 2 - 3 || place.y < 5 || place.y > kYardDepth - 5)
    json.fail("lies outside the yard");
  return {{place.x, 0, place.y}, euler(0, place.z, 0)};
}

bool isIndoors(const Json& pallet) { return readPlace(pallet["place"]).position.z > kWarehouseFront; }

/// Each lies along its heading.
void addObstacle(SceneObject& yard, const Json& json, std::uint32_t seed) {
  json.allowOnly({"place", "kind"});
  const Pose pose = readPlace(json["place"]);
  SceneObject& obstacle = yard.addChild("Obstacle", pose.position, pose.rotation);
  MeshBuilder mesh;
  Vec3 size;
  switch (json["kind"].asOneOf<Obstacle>({"container", "lorry", "stock", "cones"})) {
    case Obstacle::Container:
      // The mesh is turned a quarter so that the container's long side runs along z, its heading.
      // The size below swaps x and z to match.
      drawYardContainer(mesh.rotate({0, 90, 0}), seed);
      size = {kYardContainerSize.z, kYardContainerSize.y, kYardContainerSize.x};
      break;
    case Obstacle::Lorry: size = addRoadVehicle(obstacle, VehicleKind::Lorry, seed).size; break;
    case Obstacle::Stock:
      for (const float z : {-1.4f, 0.f, 1.4f}) {
        const auto placed = mesh.at(kForward * z);
        drawPallet(mesh, static_cast<Goods>(seed % kGoodsCount));
      }
      size = {kPalletSide, kLoadedPalletHeight, 4};
      break;
    case Obstacle::Cones:
      for (const float z : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) {
        const auto placed = mesh.at(kForward * z);
        drawTrafficCone(mesh);
      }
      size = {0.4f, 1, 6.4f};
  }
  if (!mesh.isEmpty()) obstacle.add<MeshRenderer>(mesh.build());
  addSolid(obstacle, {}, size + Vec3(0.4f, 0, 0.4f)).setLayer(kUnseenByRaysLayer);
}

// Draws the rack around a place whose pallet addJob then lifts onto it. The frame rises one loaded
// pallet above the shelf. The solid is 2 m high whatever the shelf, which is more than
// kHighestShelf.
void addShelf(SceneObject& yard, const Pose& pose, float height) {
  MeshBuilder mesh;
  drawRackFrame(mesh, height + kLoadedPalletHeight);
  drawRackShelf(mesh, height);
  SceneObject& rack = yard.addChild("Rack", pose.position, pose.rotation);
  rack.add<MeshRenderer>(mesh.build());
  addSolid(rack, {}, {kRackBayWidth, 2, kRackDepth}).setLayer(kUnseenByRaysLayer);
}

/// A trigger whose pose is that of a forklift with its fork `shortOf` the goal, met a moment before it gets there.
void addLineUp(SceneObject& goal, std::string tag, float height, float shortOf, float metEarly) {
  // The box is centred one metre up, so it stands on the trigger's own level. Along the goal's
  // heading kForkHeelZ cancels against kLoadAhead, which leaves the box behind the goal by
  // kPalletSeat.z + shortOf + metEarly: 1.4 m beyond the seat's own length for the pick, and 0.3 m
  // for the drop.
  SceneObject& trigger = addYardTrigger(goal, std::move(tag), {4, 2, 0.2f}, {0, 1, kForkHeelZ - metEarly});
  trigger.setLocalPosition({0, -height, -kLoadAhead - shortOf});
  // Without a body of its own it would count as part of the pallet, which the fork would then take from afar.
  trigger.add<RigidBody>(Motion::Kinematic);
}

// What addJob leaves for addJobs to link. Each pallet is given the goals and drop places of both
// jobs, so both must be built before either is linked.
struct Job {
  Palletload& pallet;
  SceneObject& pickGoal;
  SceneObject& dropGoal;
  SceneObject& dropPlace;
};

/// The pocket that the fork must touch belongs to the pallet's goal, so the pallets can only be taken in turn.
Job addJob(SceneObject& yard, SceneObject& wagon, const Json& json, Goods goods, Vec3 dropAt) {
  json.allowOnly({"place", "shelf"});
  const Pose place = readPlace(json["place"]);
  const float shelf = json.has("shelf") ? json["shelf"].asFloatIn(0.5f, kHighestShelf) : 0;
  if (shelf > 0) addShelf(yard, place, shelf);
  SceneObject& pallet = addPallet(yard, goods);
  pallet.setLocalPosition(place.position + kUp * shelf);
  pallet.setLocalRotation(place.rotation);
  pallet.setLayer(kPalletLayer);
  pallet.add<RigidBody>(Motion::Kinematic);
  pallet.add<BoxCollider>(Vec3(kPalletSide, kLoadedPalletHeight, kPalletSide), kUp * (kLoadedPalletHeight / 2));
  // A thin box around the pallet's base, 0.02 m up and down. The drop place's box reaches 0.06 m
  // above the deck, so the two meet once the pallet is less than 0.08 m above it, and not while it
  // is still held high.
  addYardTrigger(pallet, "", {0.2f, 0.04f, 0.2f}, {}).setName("Underside");

  SceneObject& pick = addGoal(pallet, {}, Task::Pick, kRunIn, Vec2(kPalletSide + 0.5f));
  addYardTrigger(pick, "", {kPalletSide, 0.5f, kPalletSide}, kUp * 0.07f).setName("Pocket");
  addLineUp(pick, "pickpallet", shelf, 1.6f, -0.2f);

  // Turned to face the train, so a forklift delivers from the yard's side, and its line-up trigger
  // lies on that side too.
  const Pose onDeck{dropAt, euler(0, 180, 0)};
  SceneObject& drop = addGoal(wagon, onDeck, Task::Drop, kRunIn, {2.2f, kPalletSide + 0.1f});
  addLineUp(drop, "droppallet", dropAt.y, 0.2f, 0.1f);
  SceneObject& dropPlace =
      addYardTrigger(wagon, "liftpallet", {2 * kDropReach.x, 0.2f, 2 * kDropReach.y}, kUp * -0.04f);
  dropPlace.setLocalPosition(onDeck.position);
  dropPlace.setActive(false);
  return {pallet.add<Palletload>(), pick, drop, dropPlace};
}

// Describes the wagon's long side to the lifter and closes it off. Deck and barrier both begin at
// `from`, the edge of the ramp, so the ramp itself stays open.
WagonSide& addWagonSide(SceneObject& gangway, LifterController& lifter) {
  constexpr float kHeldOffAt = 2.75f;
  const float from = kRampHead.x + kRampSize.x / 2;
  auto& side = gangway.addChild("Deck", kUp * kWagonDeckHeight).add<WagonSide>();
  side.lifter = lifter;
  side.deck = {{from, -kCarHalfWidth}, {kCarLength / 2, kCarHalfWidth + 0.3f}};
  side.tineTips = kPalletSeat * 2.f;
  // Reaches from the ramp's edge to the yard's end at x 36, and from the track's middle to 2.75 m
  // out. The centre is the mean of the two ends: were `from` −4, the box would be 40 m long around
  // x 16.
  side.barrier =
      addSolid(gangway, {(from + kYardLength / 2) / 2, 0, kHeldOffAt / 2}, {kYardLength / 2 - from, 2, kHeldOffAt});
  side.barrier->setLayer(kUnseenByRaysLayer);
  side.clearBeyond = kHeldOffAt + 1.7f;
  return side;
}

// Takes up its entry in three steps: the constructor checks what the JSON alone can show, plan()
// claims the start and the ground, and build() puts up the yard and the forklift and links them to
// the train.
class ForkliftYard final : public LevelFeature {
 public:
  // `at` is the engine's middle, so one car pitch less gives the first wagon's, where the yard is
  // centred. Two pallets are insisted on here because build() and addJobs read pallets_[0] and
  // pallets_[1] without asking again.
  explicit ForkliftYard(const Json& json)
      : LevelFeature(json),
        site_(json, "forkliftYard", at - kCarPitch, kYardLength),
        goods_(json["goods"].asOneOf<Goods>({"cartons", "barrels", "sacks", "bricks", "fruit", "machine"})),
        pallets_(json["pallets"].items()) {
    json.allowOnly({"at", "forkliftYard", "side", "goods", "forklift", "pallets", "obstacles", "taught"});
    if (pallets_.size() != kDropPlaces.size()) json["pallets"].fail("must list two pallets");
  }

  void plan(LevelPlan& plan) override {
    if (plan.start) entry["forkliftYard"].fail("comes after the level's start");
    plan.start = at;
    plan.startSide = site_.side;
    site_.plan(plan);
  }

  void build(LevelContext& level) override {
    const LevelFile& file = level.file;
    // With no coaches, body(1) below is the first wagon, and the goals and drop places are laid
    // out on its flat deck. The test for an empty list must come before front().
    if (file.coaches > 0 || file.wagons.empty() || file.wagons.front() != WagonKind::Flat) {
      file.json["train"].fail("must have no coaches, and a flat wagon first");
    }
    makeGoodsTrain(level);
    const FreightYard yard = site_.build(level);
    openForForklift(yard.warehouse, isIndoors(pallets_[0]) || isIndoors(pallets_[1]));
    std::uint32_t seed = file.seed;
    for (const Json& obstacle : entry["obstacles"].items()) addObstacle(yard.space, obstacle, ++seed);

    const ForkliftScreen screen = addForkliftScreen(level);
    const ForkliftRig rig = addForkliftRig(yard.space, readPlace(entry["forklift"]), forkliftPaint(file), screen.guide,
                                           screen.trainControls);
    rig.lifter.ShowAutotutrial = entry["taught"].asBool(false);
    // Turned like the yard, so that on the wagon too x runs along the track and z towards the
    // warehouse, whichever side the yard is on.
    SceneObject& wagon = level.train.consist.body(1).addChild("Load", {}, site_.turn());
    SceneObject& gangway = addGangway(wagon);
    screen.guide.wagon = addWagonSide(gangway, rig.lifter);
    screen.guide.dropReach = kDropReach;
    addJobs(yard.space, wagon, rig.lifter, screen);
    // Must come before OffThese is filled, as it sets the forkliftParkMsg that goes into that
    // list.
    addParking(level, wagon, rig.lifter);
    rig.lifter.OffThese = {screen.guide.object(), rig.camera, gangway, rig.lifter.forkliftParkMsg};
  }

 private:
  void addJobs(SceneObject& yard, SceneObject& wagon, LifterController& lifter, const ForkliftScreen& screen) const {
    const Job first = addJob(yard, wagon, pallets_[0], goods_, kDropPlaces[0]);
    const Job second = addJob(yard, wagon, pallets_[1], goods_, kDropPlaces[1]);
    first.pickGoal.setActive(true);
    for (Palletload* pallet : {&first.pallet, &second.pallet}) {
      pallet->Pallet = pallet->object();
      pallet->Fork = lifter.fork;
      pallet->Forklift = lifter.object();
      pallet->seat = kPalletSeat;
      pallet->PliftPos1 = first.dropPlace;
      pallet->Pliftpos2 = second.dropPlace;
      pallet->Pltpickarw1 = first.pickGoal;
      pallet->Pltpickarw2 = second.pickGoal;
      pallet->PltDroparw1 = first.dropGoal;
      pallet->PltDroparw2 = second.dropGoal;
      pallet->rcccontrolObj = screen.driveStick;
      pallet->UpHand = screen.guide.upHand;
      pallet->DownHand = screen.guide.downHand;
      pallet->PalletdropMsg = screen.guide.taskNotice;
      pallet->revrsefinger = screen.guide.backHand;
    }
  }

  /// The forklift is switched off as it parks, and a still one rides in its place.
  void addParking(const LevelContext& level, SceneObject& wagon, LifterController& lifter) const {
    constexpr float kNoticeSeconds = 4;
    const Vec3 place{kRampHead.x, kWagonDeckHeight, 0};
    SceneObject& goal =
        addGoal(wagon, {place, euler(0, 180, 0)}, Task::Park, kRampSize.z + 4.5f, {kRampSize.x - 0.4f, 2.5f});
    addYardTrigger(goal, "forkliftpark", {kRampSize.x - 1, 2, 0.4f}, {0, 1, 0.4f});
    SceneObject& parked = wagon.addInactiveChild("ParkedForklift", place, euler(0, 90, 0));
    addForklift(parked, forkliftPaint(level.file));

    const ui::Node notice =
        theme::notice(*level.screen.notices, "AllAboard", "All aboard! Open the throttle", theme::Icon::Train);
    lifter.forkliftParkMsg = goal;
    lifter.parrentbuggy = wagon;
    // Together with OffThese from build() this makes the handover from the forklift to the train.
    // The notice has a time limit of its own, four seconds.
    lifter.OnThese = {lifter.traincanvas, parked, level.master.fingeruP,
                      notice.size({620, 104}).with<DelayOff>(kNoticeSeconds)};
  }

  YardSite site_;
  Goods goods_;
  std::vector<Json> pallets_;
};

}  // namespace

FeaturePtr readForkliftYard(const Json& entry) { return std::make_unique<ForkliftYard>(entry); }

}  // namespace lumbreck
