/*
 * Lays out a road across the railway with its barriers, lane triggers and traffic. Everything on
 * the road is placed through lane(), which measures from the middle of the tracks along a
 * direction of travel. The barriers are built at rest with their next swing already set. Callbacks
 * on the train's progress later flash the lamps and raise the arms; they hold references to the
 * scene objects and not to the CrossingRoad itself.
 */
#include "content/scenes/driving/features/hazards/crossing_road.h"

#include <algorithm>

#include "content/scenery/lineside.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/physics/collider.h"
#include "game/world/events/crossing_props.h"
#include "game/world/events/scene_switches.h"
#include "game/world/guidance/hint_triggers.h"

namespace lumbreck {
namespace {

constexpr float kSurfaceBelowRail = 0.045f;
constexpr float kBarrierSetBack = 6;
constexpr float kBarrierSwingRate = 1.1f;
constexpr float kSiteReach = 15;
constexpr float kTrafficShownBefore = 420;
constexpr float kTrafficShownAfter = 220;
constexpr float kGroundClearance = 0.35f;
/// The swing of a barrier's pivot: at 0 the arm stands at its raised roll, and this brings it down level.
constexpr float kBarrierDownSwing = -kBarrierRaisedDegrees;

/// The barrier's arm rolls about its z axis, but the swing is about x: a pivot between the two lines them up.
SceneObject& pivotFor(SceneObject& arm) {
  // The quarter turn sits on a parent of its own because the swing overwrites the pivot's
  // rotation.
  SceneObject& pivot = arm.parent()->addChild("Axis", {}, axisAngle(kUp, -90)).addChild("Pivot");
  arm.setParent(pivot);
  return pivot;
}

}  // namespace

// Works from the layout alone, before there is a LevelContext.
void CrossingRoad::plan(const LevelFeature& feature, LevelPlan& plan) {
  requirePlainLine(feature, plan.layout, kHandoverDistance, kSiteReach);
  plan.scenery.crossings.push_back({0, plan.layout.metresAlongPlayerWay(feature.at)});
}

CrossingRoad::CrossingRoad(const LevelContext& level, float at)
    : level_(level), at_(at), tracks_(tracksAcross(level.layout, at)) {}

// Negative metres lie before the tracks and positive ones beyond them, for either heading.
Pose CrossingRoad::lane(TrackSide heading, float metres) const {
  Pose middle = level_.pose(at_, (tracks_.left + tracks_.right) / 2);
  // Turn first: the sideways shift below is then to the right of the traffic, which puts the two
  // headings on opposite halves of the road.
  middle.rotation *= axisAngle(kUp, 90 * signOf(heading));
  return {middle.at({kRoadWidth / 4, -kSurfaceBelowRail, metres}), middle.rotation};
}

float CrossingRoad::barrierDistance() const { return (tracks_.right - tracks_.left) / 2 + kBarrierSetBack; }

float CrossingRoad::playerTrack(TrackSide heading) const {
  // The player's track is at offset 0, so its place along the lane is the middle's offset
  // reversed. With tracks at 0 and 4 the middle is 2: traffic heading right meets the player's
  // track at -2, traffic heading left at 2.
  return -signOf(heading) * (tracks_.left + tracks_.right) / 2;
}

SmoothRotateAllX& CrossingRoad::addBarriers(bool lowered) const {
  SceneObject& group = level_.props.addChild("Barriers");
  auto& swing = group.add<SmoothRotateAllX>();
  swing.smoothSpeed = kBarrierSwingRate;
  // The target is the opposite of the starting position: lowered barriers are set to rise, raised
  // ones to fall. Nothing moves until rotate is set.
  swing.targetX = lowered ? 0 : kBarrierDownSwing;
  for (const TrackSide heading : {TrackSide::Left, TrackSide::Right}) {
    const Pose post = lane(heading, -barrierDistance());
    // The shift back by a quarter of the road's width cancels the one in lane(), so the model's
    // origin is on the road's centre line.
    const BarrierModel barrier = addBarrier(group, {post.at({-kRoadWidth / 4, 0, 0}), post.rotation});
    SceneObject& pivot = pivotFor(barrier.arm);
    if (lowered) pivot.setLocalRotation(euler(kBarrierDownSwing, 0, 0));
    swing.objects.emplace_back(pivot);
    barrier.root.add<ArrowBlink>(barrier.leftLamp);
    barrier.root.add<ArrowBlink>(barrier.rightLamp);
  }
  return swing;
}

void CrossingRoad::swing(SmoothRotateAllX& barriers, bool down) {
  barriers.targetX = down ? kBarrierDownSwing : 0;
  barriers.rotate = true;
}

void CrossingRoad::flashLamps(const SmoothRotateAllX& barriers, float from) const {
  // The lamps are collected now, not when the train arrives, so the barriers must already be
  // built.
  level_.whenTrainReaches(from, [lamps = barriers.object().findAllInTree<ArrowBlink>(Include::Inactive)] {
    for (const Ref<ArrowBlink>& lamp : lamps) lamp->BlinkingArrow->setActive(true);
  });
}

void CrossingRoad::raiseBehindTrain(SmoothRotateAllX& barriers, float after, std::function<void()> then) const {
  // The whole train plus one spare car length must be past the barrier line. With a pitch of 20,
  // four cars and a barrier distance of 6 that is 106 m; a smaller `after` is raised to this.
  const float tailClear = barrierDistance() + kCarPitch * static_cast<float>(level_.train.consist.cars.size() + 1);
  level_.whenTrainReaches(at_ + std::max(after, tailClear), [swing = Ref(&barriers), then = std::move(then)] {
    CrossingRoad::swing(*swing, false);
    if (then) then();
  });
}

SceneObject& CrossingRoad::addLaneTrigger(std::string tag, TrackSide heading, float metres) const {
  SceneObject& trigger = level_.addMarker("LaneTrigger", lane(heading, metres));
  trigger.setTag(std::move(tag));
  // The box is 0.4 m narrower than its lane, which keeps it clear of vehicles in the other one.
  trigger.add<BoxCollider>(Vec3(kRoadWidth / 2 - 0.4f, 3, 0.5f), kUp, Solidity::Trigger);
  return trigger;
}

SceneObject& CrossingRoad::addTrafficGroup() const {
  SceneObject& group = level_.props.addInactiveChild("Traffic");
  // For a crossing at 300 the sum gives -120. Without the limit the gate would lie behind the
  // train's start and the traffic would stay hidden.
  const float shownAt = std::max(at_ - kTrafficShownBefore, level_.start);
  level_.addGate("TrafficAhead", "", shownAt).add<sceneEnvirmentOptimizScript>().NextObject = group;
  level_.addGate("TrafficBehind", "", at_ + kTrafficShownAfter).add<sceneEnvirmentOptimizScript>().PreviousObject =
      group;
  return group;
}

RoadVehicleModel addSolidVehicle(SceneObject& parent, const Pose& pose, VehicleKind kind, std::uint32_t seed,
                                 std::string tag) {
  RoadVehicleModel model = addRoadVehicle(parent, kind, seed);
  model.root.setPose(pose);
  model.root.setTag(std::move(tag));
  // Lifts the underside and keeps the top at the model's height: a vehicle 1.5 m high gets a box
  // from 0.35 to 1.5, centred at 0.925.
  model.root.add<BoxCollider>(model.size - kUp * kGroundClearance, kUp * ((model.size.y + kGroundClearance) / 2));
  return model;
}

}  // namespace lumbreck
