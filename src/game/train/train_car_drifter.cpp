/*
 * Moves a car by its leading wheel, the only one that is given a speed. In each frame the trailing
 * wheel is placed on the other spline to suit, and the body is laid midway between them and turned
 * towards the leader. While both wheels share one spline, nothing is adjusted.
 */
#include "game/train/train_car_drifter.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kLongestTrail = 20;

}  // namespace

void TrainCarDrifter::onStart() {
  if (controllerWheelLeading) controllerWheelLeading->setSpeed(speed);
}

void TrainCarDrifter::onFrame() {
  if (!controllerWheelLeading || !controllerWheelTrailing || !trainCar) return;
  const Ref<Spline> leadingTrack = controllerWheelLeading->spline();
  const Ref<Spline> trailingTrack = controllerWheelTrailing->spline();
  if (!leadingTrack || !trailingTrack || leadingTrack == trailingTrack) return;

  const SceneObject& leadingWheel = controllerWheelLeading->object();
  const Vec3 leading = leadingWheel.position();
  const float abreast = trailingTrack->nearestParameter(leading);
  const float sideways = distance(leading, trailingTrack->position(abreast));
  // Tracks farther apart than the wheels leave the two abreast.
  const float trail = std::sqrt(std::max(square(wheelSpacing) - square(sideways), 0.f));
  controllerWheelTrailing->setDistance(trailingTrack->distanceAt(abreast) - std::min(trail, kLongestTrail));
  // Must come before the wheel's position is read for the body.
  controllerWheelTrailing->refresh();

  trainCar->setPosition((leading + controllerWheelTrailing->object().position()) * 0.5f + bodyOffset);
  // The target is taken at the car's own height, so the nose does not pitch.
  trainCar->lookAt({leading.x, trainCar->position().y, leading.z}, leadingWheel.up());
}

}  // namespace lumbreck
