// The parts of a crane that no button moves, but that follow those that do.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Keeps its object plumb under `head`, at the height that it has: the winch makes up for the boom's rise and fall.
class PlumbHanger : public Component {
 public:
  static constexpr int kExecutionOrder = -2;

  void onAfterFrame() override;

  Ref<SceneObject> head;
};

/// Points its object's y axis at `end`. One that `stretches` is of unit length, and is scaled to reach it.
class Strut : public Component {
 public:
  static constexpr int kExecutionOrder = -1;

  Strut(Ref<SceneObject> end, bool stretches) : end(end), stretches(stretches) {}

  void onAfterFrame() override;

  Ref<SceneObject> end;
  bool stretches;
};

/// Turns wheels about their x axes as its object travels along its own z.
class TravelWheels : public Component {
 public:
  void onAfterFrame() override;

  std::vector<Ref<SceneObject>> wheels;
  float radius = 1;
};

/// Drifts after `leader` along its parent's z axis, so that a camera on it does not shake with the physics steps.
class Dolly : public Component {
 public:
  static constexpr int kExecutionOrder = -1;

  void onAfterFrame() override;

  Ref<SceneObject> leader;
  /// How much of the leader's way it goes.
  float share = 1;

 private:
  float speed_ = 0;
  bool hasStarted_ = false;
};

/// On the model of a load, which jumps to its place as it changes hands: the model glides after it.
class LoadGlide : public Component {
 public:
  void onStart() override;
  void onAfterFrame() override;

 private:
  Ref<SceneObject> holder_;
  Vec3 rest_;
  Vec3 shownAt_;
  Vec3 lag_;
  Vec3 speed_;
};

}  // namespace lumbreck
