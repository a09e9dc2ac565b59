/*
 * Turns two input axes into wheel angles and torques at each physics step, and then shows the
 * result after the frame on the wheel models, the steering wheel and the engine's pitch. Steering
 * comes before driving within a step, and both work from the speed of the body fetched in
 * `onWake`. Collisions leave a short countdown behind, which changes the axle the vehicle turns
 * about.
 */
#include "kits/vehicle/vehicle.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/physics/raycast_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kDeadZone = 0.1f;
/// A stick that leans only sideways still creeps forward: steering on the spot would seem to do nothing.
constexpr float kCreepThrottle = 0.3f;
constexpr float kLocksASecond = 4;
/// The acceleration for each metre a second that the speed is off.
constexpr float kSpeedResponse = 5;
constexpr float kSteeringWheelDegrees = 200;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float kDegreesASecondPerRpm = 6;
constexpr float kIdlePitch = 0.85f;
constexpr float kTopSpeedPitch = 1.4f;
constexpr float kScrapeSeconds = 0.7f;
constexpr float kOverturnedDegrees = 45;
constexpr float kRecoverySeconds = 1.5f;

// Rescales the lean between the dead zone and full lean, so there is no jump at the edge: 0.4 lies
// halfway from 0.1 to 0.7 and gives 0.5. The sign is put back afterwards.
float leanOf(std::string_view axis) {
  const float lean = Input::axis(axis);
  return std::copysign(fractionBetween(kDeadZone, Vehicle::kFullLean, std::abs(lean)), lean);
}

}  // namespace

float Vehicle::speed() const { return dot(body_->velocity, object().forward()); }

// Squaring keeps turns tight at low speed and treats backing like driving ahead. At half of top
// speed the radius has gone a quarter of the way, from 1.7 to about 2.3 with the default values.
float Vehicle::turningRadius() const { return lerp(tightestRadius, tightestRadiusAtSpeed, square(speed() / topSpeed)); }

void Vehicle::onWake() { body_ = object().get<RigidBody>(); }

void Vehicle::onStep() {
  const float sideways = leanOf(kSteerAxis);
  const float ahead = leanOf(kDriveAxis);
  steer(sideways, ahead < 0);
  drive(ahead < 0 ? ahead : std::max(ahead, kCreepThrottle * std::abs(sideways)));
  recoverFromFall();
  scrapeSecondsLeft_ -= Time::step();
}

void Vehicle::onCollisionStay(const Collision&) { scrapeSecondsLeft_ = kScrapeSeconds; }

// Steering away from a wall with the trailing axle only pins that end to it, so beside one the leading axle steers.
float Vehicle::pivotZ(bool backing) const {
  if (scrapeSecondsLeft_ <= 0 || wheels.empty()) return fixedAxleZ;
  float rear = kInfinity;
  float front = -kInfinity;
  for (const Wheel& wheel : wheels) {
    const float z = wheel.contact->object().localPosition().z;
    rear = std::min(rear, z);
    front = std::max(front, z);
  }
  // The axle that trails becomes the pivot, which is the rear one going ahead and the front one
  // when backing.
  return backing ? front : rear;
}

// Every wheel is set square to one centre on the line of the fixed axle, so that none scrubs.
void Vehicle::steer(float wanted, bool backing) {
  lock_ = moveTowards(lock_, wanted, kLocksASecond * Time::step());
  // Working with the inverse of the radius lets straight ahead be plain 0, where a radius would be
  // infinite.
  const float curvature = lock_ / turningRadius();
  const float pivot = pivotZ(backing);
  for (const Wheel& wheel : wheels) {
    const Vec3 hub = wheel.contact->object().localPosition();
    // With a curvature of 0.5, a hub 1.5 ahead of the pivot turns 45 degrees at x 0.5, but about
    // 31 at x −0.5, since the inner wheel runs on the smaller circle.
    wheel.contact->steerAngle = toDegrees(std::atan2((hub.z - pivot) * curvature, 1 - hub.x * curvature));
  }
}

void Vehicle::drive(float throttle) {
  const float wanted = throttle * (throttle > 0 ? topSpeed : topReverseSpeed);
  // The push grows with the error up to the limit, which the default acceleration of 4 reaches
  // when the speed is off by 0.8.
  const float push = std::clamp((wanted - speed()) * kSpeedResponse, -acceleration, acceleration);
  // The mass is shared out evenly, so that the wheels' torques together give the whole body the
  // wanted acceleration. It needs at least one wheel.
  const float massOnWheel = body_->mass / static_cast<float>(wheels.size());
  for (const Wheel& wheel : wheels) {
    const float torquePerAcceleration = massOnWheel * wheel.contact->radius;
    wheel.contact->motorTorque = throttle == 0 ? 0 : push * torquePerAcceleration;
    wheel.contact->brakeTorque = throttle == 0 ? braking * torquePerAcceleration : 0;
  }
}

void Vehicle::recoverFromFall() {
  const bool isOverturned = angleBetween(object().up(), kUp) > kOverturnedDegrees;
  // One step within the angle starts the count again, so a brief tilt does not trigger a recovery.
  secondsOverturned_ = isOverturned ? secondsOverturned_ + Time::step() : 0;
  if (secondsOverturned_ < kRecoverySeconds) return;
  // Keeps the heading but drops pitch and roll, and lifts the body a little above where it lay.
  // The velocities are cleared so that the tumble does not go on.
  object().setPose({object().position() + kUp / 2.f, euler(0, headingOf(object().forward()), 0)});
  body_->velocity = body_->angularVelocity = {};
}

void Vehicle::onAfterFrame() {
  for (Wheel& wheel : wheels) {
    const float rpm = body_->isKinematic || speed() == 0 ? 0 : wheel.contact->rpm();
    wheel.rollDegrees = wrap(wheel.rollDegrees + rpm * kDegreesASecondPerRpm * Time::delta(), 360);
    wheel.model->setPosition(wheel.contact->hubPosition());
    wheel.model->setLocalRotation(euler(wheel.rollDegrees, wheel.contact->steerAngle, 0));
  }
  if (steeringWheel) steeringWheel->setLocalRotation(axisAngle(kUp, lock_ * kSteeringWheelDegrees));
  if (engineSound) engineSound->pitch = lerp(kIdlePitch, kTopSpeedPitch, std::abs(speed()) / topSpeed);
}

}  // namespace lumbreck
