// One car of a consist: its body and its two bogies, each on an object of its own with a spline controller.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class SplineController;
class TrainManager;
struct ControlPointReached;
struct TrainCarPose;
struct TrainPathPoint;

class TrainCarManager : public Component {
 public:
  /// The body's distance along its spline, or 0 without one.
  float Position() const;
  /// Moves the body's controller and has the consist rebuilt.
  void setPosition(float distance);
  /// Finds the consist above this car and has it rebuilt: how a car joins a running train.
  void setup();
  void Configure(Ref<TrainManager> train) { mTrain = train; }
  /// Passes a controller's event on to the consist.
  void OnCPReached(const ControlPointReached& event);

  void ApplyPose(const TrainCarPose& pose);
  void ApplyAxis(Ref<SplineController> axis, const TrainPathPoint& point, Quat bodyRotation);
  /// Tells a controller that never moves by itself where it is, for those who ask it.
  static void SyncState(SplineController& controller, const TrainPathPoint& point);

  Ref<SplineController> Waggon;
  Ref<SplineController> FrontAxis;
  Ref<SplineController> BackAxis;
  Ref<TrainManager> mTrain;

 private:
  Ref<TrainManager> train();
};

}  // namespace lumbreck
