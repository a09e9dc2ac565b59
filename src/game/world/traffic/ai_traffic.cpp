/*
 * Splits a car between two callbacks: the frame looks ahead and decides whether to brake, and the
 * physics step eases the speed and moves the car by it. `ApplyBrakes` carries the decision from
 * one to the other. A touch by the player's train sets `stop`, which keeps the brakes on even with
 * nothing in view, until a delayed check finds the contact over.
 */
#include "game/world/traffic/ai_traffic.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr float kFlashAfterSeconds = 5;
constexpr float kHornAfterSeconds = 6.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kHoldSeconds = 6;
constexpr float kWaypointReach = 0.3f;
/// As shares of the rate of braking.
constexpr float kAccelerationShare = 1 / 40.f;
constexpr float kExtraBrakingShare = 1 / 5.f;

}  // namespace

void AITraffic::onStart() {
  path = waypointsUnder(*PathGroup);
  horn = object().get<AudioSource>();
}

Ref<SceneObject> AITraffic::lookAhead() const {
  const Pose car = object().pose();
  const Vec3 side = car.at({SensorOrigin, 0, 0});
  // The first ray that hits decides, so what the later ones would have met isn't looked at. The
  // rays start ahead, then from two points off the car's side; the middle of the three runs at the
  // car's own height.
  for (const Vec3& origin :
       {car.at({0, 0, SensorOrigin}) + kUp * SensorHeight, side - kForward * LeftAndRightSensorAngle,
        side + Vec3(0, SensorHeight, LeftAndRightSensorAngle)}) {
    const auto hit = Physics::raycast({origin, car.forward()}, SensorLength, {.ignoring = object()});
    if (hit) return hit->collider->object();
  }
  return nullptr;
}

// An object with neither tag changes nothing: the brakes and the timers stay as they were.
void AITraffic::onFrame() {
  const Ref<SceneObject> seen = lookAhead();
  if (!seen) {
    if (stop) return;
    loseSightOfPlayer();
    ApplyBrakes = false;
  } else if (seen->hasTag(PlayerTag)) {
    ApplyBrakes = PlayerAhead = true;
    // A timer is armed again once it has fired, so the lights flash about every 5 s and the horn
    // sounds about every 6.5 s while the train is in view.
    if (!isInvoking(&AITraffic::HeadlightOn)) invokeAfter(kFlashAfterSeconds, &AITraffic::HeadlightOn);
    if (!isInvoking(&AITraffic::HornPlay)) invokeAfter(kHornAfterSeconds, &AITraffic::HornPlay);
  } else if (seen->hasTag(AITrafficTag)) {
    loseSightOfPlayer();
    ApplyBrakes = true;
  }
}

void AITraffic::loseSightOfPlayer() {
  // Only the change from seen to unseen cancels the timers.
  if (!std::exchange(PlayerAhead, false)) return;
  cancelInvoke(&AITraffic::HeadlightOn);
  cancelInvoke(&AITraffic::HornPlay);
}

// Takes a share of the remaining difference, so the speed nears its target ever more slowly.
// Braking at a `SensorLength` of 6 over 0.02 s takes 12%, from 0.3 to 0.264.
void AITraffic::easeSpeed(float target, float perSecond) {
  currentSpeed = lerp(currentSpeed, target, perSecond * Time::delta());
}

void AITraffic::onStep() {
  easeSpeed(ApplyBrakes ? 0 : carSpeed, SensorLength * (ApplyBrakes ? 1 : kAccelerationShare));
  setActiveIfSet(BreakLight, ApplyBrakes);
  const Ref<SceneObject> waypoint = entryAt(path, currentPathObject);
  if (!waypoint) return;

  SceneObject& car = object();
  const Vec3 target = flattened(waypoint->position()) + kUp * car.position().y;
  car.setPosition(moveTowards(car.position(), target, currentSpeed));
  turnUprightTowards(car, target, damping * Time::delta());
  if (distance(car.position(), target) <= kWaypointReach) {
    // With six waypoints and a `RestartingPoint` of 2, index 5 is followed by 2, so the first two
    // are driven only once.
    if (++currentPathObject == std::ssize(path)) currentPathObject = RestartingPoint;
  } else if (ApplyBrakes) {
    easeSpeed(0, SensorLength * kExtraBrakingShare);
  }
}

void AITraffic::onCollisionEnter(const Collision& collision) {
  if (collision.other.object().hasTag(kPlayerTag)) Colliding = stop = ApplyBrakes = true;
}

void AITraffic::onCollisionExit(const Collision& collision) {
  if (!collision.other.object().hasTag(kPlayerTag)) return;
  Colliding = false;
  // One timer is enough, as `StartMoving` waits another 6 s if the train is touching the car again
  // by then.
  if (!isInvoking(&AITraffic::StartMoving)) invokeAfter(kHoldSeconds, &AITraffic::StartMoving);
}

void AITraffic::StartMoving() {
  if (Colliding) {
    invokeAfter(kHoldSeconds, &AITraffic::StartMoving);
  } else {
    ApplyBrakes = stop = false;
  }
}

void AITraffic::HeadlightOn() {
  if (PlayerAhead) startSequence(TurnOnHeadLights());
}

Sequence AITraffic::TurnOnHeadLights() {
  // On, off and on for half a second each: two flashes in 1.5 s, over well before the next can be
  // due.
  for (const bool on : {true, false, true}) {
    setActiveIfSet(Headlight, on);
    co_await seconds(kFlashSeconds);
  }
  setActiveIfSet(Headlight, false);
}

void AITraffic::HornPlay() {
  if (horn) horn->play();
}

}  // namespace lumbreck
