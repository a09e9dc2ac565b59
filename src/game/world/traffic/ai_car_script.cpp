/*
 * Drives a car by setting steering, motor and brake torque on its wheels each frame. The order
 * within a frame matters: driving releases the brakes, sensing may put them on again, and the
 * torque limit found last is what the next frame drives with. Trigger markers change the torque
 * asked for, and a derived car changes only what it brakes for.
 */
#include "game/world/traffic/ai_car_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr float kHighTorque = 2000;
constexpr float kLowTorque = 500;
constexpr float kOverspeedBrakeTorque = 200;
/// Km/h for each metre of radius and turn a minute, with 6 standing for 2π.
constexpr float kKphPerRpmMetre = 6.f * 60 / 1000;
constexpr float kDegreesASecondPerRpm = 360.f / 60;
constexpr float kHornPauseSeconds = 10;

}  // namespace

void AICarScript::onWake() {
  // Without a value of its own the body keeps the centre of mass it has.
  if (centerOfmass) object().get<RigidBody>()->centerOfMass = centerOfmass;
}

void AICarScript::onStart() { path = waypointsUnder(*PathGroup); }

void AICarScript::onFrame() {
  if (flag == 0) steer();
  drive();
  sense();
  limitTorque();
}

void AICarScript::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag("Increase")) return;
  // Each marker flips the setting: the first gives 2000 and the second 500, so the torque the car
  // began with doesn't come back.
  Increase = !Increase;
  requiredmaxtorque = Increase ? kHighTorque : kLowTorque;
}

void AICarScript::steer() {
  const Ref<SceneObject> waypoint = entryAt(path, currentPathobj);
  if (!waypoint) return;
  // The waypoint is brought to the car's own height, so that hills don't count towards the
  // distance or the steering.
  const Vec3 way = object().toLocal(flattened(waypoint->position()) + kUp * object().position().y);
  // The sideways part of the direction is the sine of the angle: a waypoint 30 degrees to the side
  // gives 0.5, and so 10 of the 20 degrees.
  wheelFL->steerAngle = wheelFR->steerAngle = maxSteer * directionOf(way).x;
  if (length(way) <= distFrompath) currentPathobj = (currentPathobj + 1) % static_cast<int>(path.size());
}

void AICarScript::drive() {
  // A radius of 0.4 at 200 turns a minute gives 28.8, rounded to 29.
  currentSpeed = static_cast<float>(roundHalfToEven(wheelRL->radius * wheelRL->rpm() * kKphPerRpmMetre));
  if (currentSpeed > topSpeed) {
    wheelRL->motorTorque = wheelRR->motorTorque = 0;
    wheelRL->brakeTorque = wheelRR->brakeTorque = decellerationSpeed2;
  } else if (!inSector) {
    wheelRL->motorTorque = wheelRR->motorTorque = reversing ? -maxTorque : maxTorque;
    // This must come before `sense`, which would otherwise have its braking wiped out in the same
    // frame.
    brakeAllWheels(0);
  }
}

void AICarScript::sense() {
  const Pose car = object().pose();
  // With the default values the rays reach from 4.19 to 9.19 ahead of the car's origin.
  const Vec3 origin = car.at({0, 0, frontSensorstartpoint}) + kUp * sensorPlace;
  for (const float offset : {0.f, frontSensorSideDist, -frontSensorSideDist}) {
    const auto hit = Physics::raycast({origin + car.right() * offset, car.forward()}, sensorLength);
    if (hit && brakesFor(hit->collider->object(), offset == 0)) brakeAllWheels(decellerationSpeed);
  }
}

bool AICarScript::brakesFor(const SceneObject& seen, bool) {
  return seen.hasTag(kRoadCarTag) || seen.hasTag("StopTraffic");
}

void AICarScript::limitTorque() {
  // `maxTorque` starts at 0 unless set, so a car gets its first drive in the frame after this has
  // run.
  maxTorque = currentSpeed <= topSpeed ? requiredmaxtorque : 0;
  if (currentSpeed > topSpeed) brakeAllWheels(kOverspeedBrakeTorque);
}

void AICarScript::brakeAllWheels(float torque) const {
  for (const Ref<RaycastWheel>& wheel : {wheelFL, wheelFR, wheelRL, wheelRR}) wheel->brakeTorque = torque;
}

FollowScript::FollowScript() { requiredmaxtorque = kLowTorque; }

bool FollowScript::brakesFor(const SceneObject& seen, bool straightAhead) {
  if (!seen.hasTag(kPlayerTag)) return AICarScript::brakesFor(seen, straightAhead);
  // Only the middle ray may use up the horn, since the exchange isn't reached for the side rays.
  // They still make the car brake, but silently.
  if (straightAhead && std::exchange(HornPlayBool, false)) {
    object().get<AudioSource>()->playOneShot(HornSound);
    invokeAfter(kHornPauseSeconds, &FollowScript::HornPlayAgain);
  }
  return true;
}

void AIWheelScript::wheelPosition() const { object().setPosition(mywheelCollider->hubPosition()); }

void AIWheelScript::onFrame() {
  // At 100 turns a minute the wheel gains 600 degrees a second, or 12 in a frame of 0.02 s.
  // Wrapping keeps the angle from growing without end.
  spin_ = wrap(spin_ + mywheelCollider->rpm() * kDegreesASecondPerRpm * Time::delta(), 360);
  object().setLocalRotation(euler(spin_, mywheelCollider->steerAngle, 0));
}

}  // namespace lumbreck
