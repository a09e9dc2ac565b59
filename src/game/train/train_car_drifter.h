// A single car whose two wheels run on different splines, so that it slides along sideways between them.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class SplineController;

class TrainCarDrifter : public Component {
 public:
  void onStart() override;
  void onFrame() override;

  float speed = 30;
  float wheelSpacing = 9.72f;
  Vec3 bodyOffset;
  Ref<SplineController> controllerWheelLeading;
  Ref<SplineController> controllerWheelTrailing;
  Ref<SceneObject> trainCar;
};

}  // namespace lumbreck
