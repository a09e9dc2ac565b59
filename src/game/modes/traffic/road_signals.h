// What stops the cars: the crossing gates that the player works, and the lights at a crossroads.
#pragma once

#include "game/modes/management/tap_target.h"

namespace lumbreck {
class Animator;
class BoxCollider;
}  // namespace lumbreck

namespace lumbreck::traffic {

/// A crossing gate.
class trafficLight final : public TapTarget {
 public:
  void onStart() override { setOpen(true); }
  void onTap() override { setOpen(!StopBool); }

  /// It is open.
  bool StopBool = true;
  /// Has the bool "OpenGate".
  Ref<Animator> TrafficGate;
  /// Blocks the lane.
  Ref<BoxCollider> trafficlightCol;

 private:
  void setOpen(bool open);
};

/// Lets the three lanes of a crossroads go in turn, and none while the gates are closed.
class AiTrafficManager final : public Component {
 public:
  void onStart() override { startSequence(cycle()); }

  /// Each blocks its lane while it is shown.
  Ref<SceneObject> LightCubeUp;
  Ref<SceneObject> LightCubeRight;
  Ref<SceneObject> LightCubeLeft;
  /// Blocks them all.
  Ref<SceneObject> StopTraffic;

 private:
  Sequence cycle() const;
};

}  // namespace lumbreck::traffic
