/*
 * Links one car with the `TrainManager` above it. Changes of distance and control point events go
 * up to the manager, which rebuilds its path or handles the event. Poses come back through
 * `ApplyPose`, which sets the body first and then both axles. The manager is looked up among the
 * parents and kept once found.
 */
#include "game/train/train_car_manager.h"

#include "engine/scene/scene_object.h"
#include "game/train/train_manager.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

// Compares squares, so anything shorter than 0.1 counts as having no direction.
bool hasDirection(Vec3 vector) { return lengthSquared(vector) >= 0.01f; }

Quat axleRotation(const TrainPathPoint& point, Quat bodyRotation) {
  if (!hasDirection(point.Tangent)) return bodyRotation;
  // A look rotation needs an up that is not nearly parallel to its forward. For unit vectors, 0.95
  // rejects angles under about 18 degrees, and the body's own up is used instead.
  const bool upIsUsable = hasDirection(point.Up) && std::abs(dot(point.Up, point.Tangent)) <= 0.95f;
  // The head's tangent is its spline's, which points backward on a spline that is run against its direction.
  const Vec3 forward = dot(point.Tangent, bodyRotation * kForward) < 0 ? -point.Tangent : point.Tangent;
  return lookRotation(forward, upIsUsable ? point.Up : bodyRotation * kUp);
}

}  // namespace

float TrainCarManager::Position() const { return Waggon && Waggon->spline() ? Waggon->distance() : 0; }

void TrainCarManager::setPosition(float distance) {
  if (Waggon && Waggon->spline()) Waggon->setDistance(distance);
  // Comes after the new distance is set, so that the path is rebuilt from it.
  if (train()) mTrain->RebuildPath();
}

void TrainCarManager::setup() {
  mTrain = object().findInParents<TrainManager>();
  if (mTrain) mTrain->RebuildPath();
}

void TrainCarManager::OnCPReached(const ControlPointReached& event) {
  if (train()) mTrain->OnNavigatorControlPointReached(event);
}

Ref<TrainManager> TrainCarManager::train() {
  if (!mTrain) mTrain = object().findInParents<TrainManager>();
  return mTrain;
}

void TrainCarManager::ApplyPose(const TrainCarPose& pose) {
  // A pose without a direction is dropped, and the car keeps its last one.
  if (!Waggon || !Waggon->isRunning() || !hasDirection(pose.Forward)) return;
  // The spline state is set first and the pose after it, so the pose has the last word on where
  // the object stands.
  SyncState(*Waggon, pose.PathCenter);
  const Quat rotation = lookRotation(pose.Forward, pose.Up);
  Waggon->object().setPose({pose.Center, rotation});
  ApplyAxis(FrontAxis, pose.Front, rotation);
  ApplyAxis(BackAxis, pose.Back, rotation);
}

void TrainCarManager::ApplyAxis(Ref<SplineController> axis, const TrainPathPoint& point, Quat bodyRotation) {
  if (!axis || !axis->isRunning()) return;
  // The navigator takes the pose like any other axle, but its spline and distance are not
  // overwritten from the path.
  if (!mTrain || axis != mTrain->Navigator()) SyncState(*axis, point);
  axis->object().setPose({point.Position, axleRotation(point, bodyRotation)});
}

void TrainCarManager::SyncState(SplineController& controller, const TrainPathPoint& point) {
  // A point without a spline leaves the controller on its present track and distance.
  if (!point.Spline) return;
  controller.setSpline(point.Spline);
  controller.setDistance(point.SplineDistance);
}

}  // namespace lumbreck
