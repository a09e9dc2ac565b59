/*
 * Drives a car along its spline. The physics step casts three rays and sets ApplyBrakes, and the
 * frame update turns that flag into spline speed, brake lights and wheel turn. Colliding outranks
 * a clear road: while it is set, neither the step nor StartMoving releases the brakes.
 */
#include "game/modes/traffic/traffic_controller.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "game/train/rules/tag_rules.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck::traffic {
namespace {

constexpr float kRetrySeconds = 3;
constexpr float kWheelDegreesPerUnit = 100;
constexpr std::size_t kTurningWheels = 4;
/// With sensors this long, the gap to the wanted speed closes at its own size a second.
constexpr float kUnitEasingSensorLength = 15;

}  // namespace

void TrafficController::onStart() {
  Spline = object().get<SplineController>();
  Spline->setEnabled(false);
  invokeAfter(delayActiveTime, &TrafficController::setOff);
}

void TrafficController::setOff() { Spline->setEnabled(true); }

void TrafficController::StartMoving() {
  // Tries again until Colliding is cleared by someone else, so a call made too early is not lost.
  if (Colliding) return invokeAfter(kRetrySeconds, &TrafficController::StartMoving);
  ApplyBrakes = false;
}

void TrafficController::onStep() {
  const Ray sensors[] = {{object().position() + sensorOrigin, object().forward()},
                         {LeftRaycastPosition->position(), LeftRaycastPosition->forward()},
                         {RightRaycastPosition->position(), RightRaycastPosition->forward()}};
  for (const Ray& sensor : sensors) {
    const std::optional<RayHit> hit = Physics::raycast(sensor, SensorLength, {.layers = layer});
    if (!hit) continue;
    if (hit->collider->object().hasTag(kRoadCarTag)) ApplyBrakes = true;
    // The first sensor that hits anything ends the check. If it hit something other than a car,
    // the brakes stay as they were.
    return;
  }
  if (!Colliding) ApplyBrakes = false;
}

void TrafficController::onFrame() {
  if (ApplyBrakes) {
    currentSpeed = 0;
  } else {
    turnWheels();
    // With a sensor length of 6 the factor is 0.4 a second, so a frame of 0.02 seconds closes
    // 0.008 of the gap to carSpeed. Braking has no such easing.
    currentSpeed = lerp(currentSpeed, carSpeed, Time::delta() * SensorLength / kUnitEasingSensorLength);
  }
  Spline->setSpeed(currentSpeed);
  for (const Ref<SceneObject>& light : brakeLights) light->setActive(ApplyBrakes && useBrakeLights);
  WheelRotatingSpeed = lerp(WheelRotatingSpeed, carSpeed, currentSpeed);
}

void TrafficController::turnWheels() const {
  const Quat turn = axisAngle(kRight, WheelRotatingSpeed * kWheelDegreesPerUnit * Time::delta());
  for (std::size_t index = 0; index < std::min(Wheel.size(), kTurningWheels); ++index) {
    Wheel[index]->setLocalRotation(Wheel[index]->localRotation() * turn);
  }
}

}  // namespace lumbreck::traffic
