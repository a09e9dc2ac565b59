/*
 * Adds up how far the car rolls along its own forward axis and derives the wheels' angles from
 * that total. The rods are then placed from the driving wheel's rotation, so the wheels must turn
 * first.
 */
#include "content/models/trains/running_gear.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/render/renderers/particle_system.h"

namespace lumbreck {
namespace {

constexpr float kIdlePuffsPerSecond = 6;
constexpr float kMostPuffsPerSecond = 30;
constexpr float kPuffsPerMetre = 1.2f;

}  // namespace

void RunningGear::onAfterFrame() {
  const Vec3 position = object().position();
  const Vec3 moved = position - std::exchange(lastPosition_, position);
  // Sideways movement drops out, and the division turns world distance into the car's own scale. A
  // scale of zero gives no finite number, which the next line ignores.
  const float metres = dot(moved, object().forward()) / object().worldScale().z;
  if (metres != 0 && std::isfinite(metres)) rollBy(metres);
  // Needed even when nothing rolled, as handed-over wheels may have been turned elsewhere.
  placeRods();
  if (smoke && Time::delta() > 0) {
    const float speed = length(moved) / Time::delta();
    smoke->rate = std::min(kIdlePuffsPerSecond + kPuffsPerMetre * speed, kMostPuffsPerSecond);
  }
}

Quat RunningGear::turnOf(float radius) const {
  // The remainder is taken in double, before narrowing, so the angle stays exact after a long
  // journey.
  return axisAngle(kRight, toDegrees(static_cast<float>(std::fmod(travelled_ / radius, kTau))));
}

void RunningGear::rollBy(float metres) {
  travelled_ += metres;
  for (const Wheel& wheel : wheels) wheel.axle->setLocalRotation(turnOf(wheel.radius));
  placeRods();
}

std::vector<Ref<SceneObject>> RunningGear::handOverWheels() {
  std::vector<Ref<SceneObject>> axles;
  for (const Wheel& wheel : std::exchange(wheels, {})) axles.push_back(wheel.axle);
  return axles;
}

void RunningGear::placeRods() {
  if (!rods.coupling) return;
  const Vec3 crank = rods.drivingWheel->localRotation() * kForward * rods.crankRadius;
  rods.coupling->setLocalPosition(rods.rearAxle + crank);
  // The far end of the main rod slides at the height of the axles.
  rods.main->setLocalPosition(rods.drivenAxle + crank);
  // With a crank of 0.36 and a rod of 2.6 the tilt stays within about 8 degrees. The rod must be
  // at least as long as the crank, or asin has no answer.
  rods.main->setLocalRotation(axisAngle(kRight, toDegrees(std::asin(crank.y / rods.mainLength))));
}

}  // namespace lumbreck
