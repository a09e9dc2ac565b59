/*
 * Assembles a drivable forklift and the yard pieces it works with. addForkliftRig takes the bare
 * model, gives it physics, wheels, sound and fork control, and adds a camera that follows it. That
 * rig depends on a ForkliftGuide whose hands already exist, so the screen has to be built first.
 * The gangway supplies the solids and unseen walls the forklift drives between, and the shutter,
 * goals and chevrons lead it to its work. Goals start inactive and wait for other code to switch
 * them on.
 */
#include "content/scenes/driving/features/freight/forklift_rig.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/freight/yard_furniture.h"
#include "content/models/night_lamps.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/forklift/lifter_controller.h"
#include "game/world/forklift/open_shutter.h"
#include "kits/vehicle/vehicle.h"
#include "kits/vehicle/vehicle_camera.h"

namespace lumbreck {
namespace {

constexpr Color kMarkerGreen = rgb(0x3df07a);
constexpr float kMass = 3000;
// With its centre at 1.25 the box reaches from 0.3 to 2.2 above the ground, so the wheels and not
// the box carry the forklift on level ground.
constexpr Vec3 kChassisSize{1.3f, 1.9f, 2.8f};
constexpr Vec3 kChassisCenter{0, 1.25f, -0.1f};
// Far below the middle of the box, which makes the forklift harder to tip over in a turn.
constexpr Vec3 kCenterOfMass{0, 0.4f, -0.12f};
constexpr float kLiftSpeed = 0.6f;
constexpr float kTineStep = 0.004f;

void addRunningGear(const ForkliftModel& model) {
  SceneObject& forklift = model.root;
  forklift.add<RigidBody>(Motion::Dynamic, kMass).centerOfMass = kCenterOfMass;
  // Without friction the body slides along walls and pallets instead of catching on them.
  forklift.add<BoxCollider>(kChassisSize, kChassisCenter).friction = 0;
  auto& vehicle = forklift.add<Vehicle>();
  for (const Ref<SceneObject>& wheel : model.wheels) {
    // The model's origin is at ground level, so the height of a wheel's middle is also its radius.
    auto& contact = forklift.addChild("Hub", wheel->localPosition()).add<RaycastWheel>(wheel->localPosition().y);
    contact.springHertz = 3.2f;
    contact.springDamping = 0.8f;
    vehicle.wheels.push_back({contact, wheel});
  }
  // The first wheel in the model's list must therefore sit on the axle that does not steer.
  vehicle.fixedAxleZ = model.wheels.front()->localPosition().z;
  vehicle.steeringWheel = model.steeringWheel;
  vehicle.engineSound =
      sounds::addSource(forklift.addChild("Engine"), sounds::kForkliftEngineLoop, sounds::kEngineVolume);
  vehicle.engineSound->playOnEnable = true;
}

// The fork may travel from its rest height up to kForkTravel above it. The tines spread between
// 0.14 and 0.4, by the same step inward and outward. The pallet trigger is a child of the fork, so
// it rises and falls with it.
LifterController& addLifter(const ForkliftModel& model) {
  sounds::addSource(model.root, sounds::kForkMotorLoop, sounds::kEngineVolume);
  auto& lifter = model.root.add<LifterController>();
  lifter.fork = model.fork;
  lifter.forkLeftArm = model.leftTine;
  lifter.forkRightArm = model.rightTine;
  lifter.upDownRate = kLiftSpeed;
  lifter.minDownLimit = kForkRestHeight;
  lifter.maxUpLimit = kForkRestHeight + kForkTravel;
  lifter.minContractLimit = 0.14f;
  lifter.maxExpandLimit = 0.4f;
  lifter.expandCounterAdd = lifter.inwardCounterAdd = kTineStep;
  // At the heel, so that a pallet is taken up only once the tines are well inside it.
  addYardTrigger(model.fork, "ForkTrigger", {0.8f, 0.06f, 0.45f}, {0, 0.07f, 0.2f}).setLayer(kForkLayer);
  return lifter;
}

void addGlowing(SceneObject& object, MeshBuilder& mesh) {
  // Unlit, so the markers look the same by day and by night.
  object.add<MeshRenderer>(mesh.build(), Material::unlit(kWhite)).castsShadows = false;
}

void addBobbingArrow(SceneObject& goal) {
  constexpr Vec3 kLow{0, 1.5f, 0};
  constexpr Vec3 kHigh{0, 1.9f, 0};
  MeshBuilder mesh;
  mesh.paint(kMarkerGreen, Finish{.glow = 130}).lathe({{0, 0}, {0.42f, 0.55f}, {0.17f, 0.55f}, {0.17f, 1.05f}}, 4, 0);
  SceneObject& arrow = goal.addChild("Arrow", kLow);
  arrow.add<MeshRenderer>(mesh.build()).castsShadows = false;
  // Both motions loop without a jump: the bob ends at the height where it began, and a quarter
  // turn brings the four-sided arrow back to the same outline.
  arrow.add<Animator>(playing(
      AnimationClip("Bob").move("", {{0, kLow}, {0.6f, kHigh}, {1.2f, kLow}}).spin("", kUp, 90, 1.2f).looped()));
}

}  // namespace

// The choice depends on the level's id alone, so both forklifts of a level match. With four
// paints, id 6 would take index 2.
Color forkliftPaint(const LevelFile& file) { return kForkliftPaints[file.id % kForkliftPaints.size()]; }

// The pose is in the parent's space. The camera is a sibling of the forklift and follows it
// through VehicleCamera, so both appear and vanish with the parent.
ForkliftRig addForkliftRig(SceneObject& parent, const Pose& pose, Color paint, ForkliftGuide& guide,
                           SceneObject& trainControls) {
  // Over the driving views, and under the shot that shows off a newly painted train.
  constexpr float kCameraDepth = 0.5f;
  const ForkliftModel model = addForklift(parent, paint);
  model.root.setLocalPosition(pose.position);
  model.root.setLocalRotation(pose.rotation);
  model.root.setTag("ForkLiftPlayer");
  addRunningGear(model);
  addWorkLight(model.root.addChild("WorkLight", {0, 2.3f, 0.7f}, euler(14, 0, 0)));
  LifterController& lifter = addLifter(model);
  lifter.HandDown = guide.downHand;
  lifter.rcccanvas = guide.object();
  lifter.traincanvas = trainControls;

  SceneObject& camera = inPlaceOfStaticView(addLevelCamera(parent, "ForkliftCamera", {{}, kForward, 55}, kCameraDepth));
  auto& follow = camera.add<VehicleCamera>();
  follow.vehicle = model.root;
  // A carried pallet is often between camera and forklift, and must not count as an obstacle to
  // the view.
  follow.obstacleLayers &= ~layerBit(kPalletLayer);
  // Active in itself, so an inactive parent is what holds it back, as in ForkliftDelivery until
  // the unloading begins.
  camera.setActive(true);
  return {lifter, camera};
}

SceneObject& addGangway(SceneObject& wagonSpace) {
  /// Longer than any yard, wherever in it the wagon stands.
  constexpr float kEdgeReach = 120;
  constexpr float kEdge = 1.3f;
  constexpr float kFarEdge = -1.9f;
  SceneObject& gangway = wagonSpace.addChild("Gangway");
  MeshBuilder mesh;
  drawLoadingRamp(mesh.translate(kRampHead), kRampSize);
  gangway.add<MeshRenderer>(mesh.build());

  const Vec3 top = kRampHead + kUp * kRampSize.y;
  const Vec3 foot = kRampHead + kForward * kRampSize.z;
  SceneObject& slope = gangway.addChild("Slope", (top + foot) * 0.5f, lookRotation(foot - top));
  // The box is 0.4 thick and lowered by half of that, so its upper face lies exactly on the line
  // from the ramp's top to its foot.
  slope.add<BoxCollider>(Vec3(kRampSize.x, 0.4f, distance(top, foot)), kUp * -0.2f);
  // Carries the forklift at deck height from the wagon's far edge to the ramp's head, from -1.9 to
  // 1.43.
  addSolid(gangway, {kRampHead.x, 0, (kFarEdge + kRampHead.z) / 2}, {kRampSize.x, kRampSize.y, kRampHead.z - kFarEdge});
  addSolid(gangway, {0, -1, kYardEdge}, {2 * kEdgeReach, 1, 2 * (kYardEdge - kEdge)});
  // On each side one wall follows the deck and ramp, at x -6.9 and -3.1, and another runs from
  // there along the line to the end of the yard. The only opening is the foot of the ramp.
  for (const float side : {-1.f, 1.f}) {
    const float x = kRampHead.x + side * (kRampSize.x / 2 + 0.1f);
    addUnseenWall(gangway, {x, 0, kFarEdge}, {x, 0, foot.z});
    addUnseenWall(gangway, {x, 0, kEdge}, {side * kEdgeReach, 0, kEdge});
  }
  addUnseenWall(gangway, {kRampHead.x - kRampSize.x, 0, kFarEdge}, {kRampHead.x + kRampSize.x, 0, kFarEdge});
  return gangway;
}

void openForForklift(const WarehouseModel& warehouse, bool signposted) {
  // The zone reaches six units out from the front of the warehouse and is wider than the door, so
  // the shutter reacts before the forklift gets there.
  auto& opener = addYardTrigger(warehouse.root, "", {kWarehouseDoorSize.x + 9, 4, 6}, {0, 2, 3}).add<openShutter>();
  opener.door = warehouse.shutter;
  opener.minHeight = 0.04f;
  opener.audios = sounds::addSource(warehouse.shutter, sounds::kShutter);
  if (!signposted) return;
  // Chevrons point along +z by themselves; the half turn aims them back at the door.
  for (const float z : {4.5f, 6.5f, 8.5f})
    opener.directionObjects.emplace_back(addChevron(warehouse.root, kForward * z, 180));
}

SceneObject& addGoal(SceneObject& parent, const Pose& pose, ForkliftGoal::Task task, float runIn, Vec2 size) {
  constexpr float kLine = 0.12f;
  SceneObject& goal = parent.addInactiveChild("Goal", pose.position, pose.rotation);
  goal.setLayer(0);
  goal.add<ForkliftGoal>(task, runIn);
  MeshBuilder frame;
  // The side bars are longer by one line width to fill the corners. For a size of 5 by 4 they are
  // 4.12 long and stand at x -2.5 and 2.5.
  frame.paint(kMarkerGreen).mirrored([&] { frame.box(kRight * (size.x / 2), {kLine, 0.06f, size.y + kLine}); });
  frame.mirrored([&] { frame.box(kForward * (size.y / 2), {size.x, 0.06f, kLine}); }, kForward);
  addGlowing(goal, frame);
  addBobbingArrow(goal);
  return goal;
}

SceneObject& addChevron(SceneObject& parent, Vec3 position, float heading) {
  MeshBuilder mesh;
  mesh.paint(kMarkerGreen)
      .extrudeY(symmetricOutline({{0, 0.55f}, {0.65f, -0.15f}, {0.65f, -0.6f}, {0, 0.05f}}), 0.04f, 0.08f, 0);
  SceneObject& chevron = parent.addChild("Chevron", position, euler(0, heading, 0));
  addGlowing(chevron, mesh);
  return chevron;
}

// The trigger reports contact but blocks nothing. `center` is measured from the parent's origin,
// since the child itself has no offset.
SceneObject& addYardTrigger(SceneObject& parent, std::string tag, Vec3 size, Vec3 center) {
  SceneObject& trigger = parent.addChild("Trigger");
  trigger.setTag(std::move(tag));
  trigger.add<BoxCollider>(size, center, Solidity::Trigger);
  return trigger;
}

}  // namespace lumbreck
