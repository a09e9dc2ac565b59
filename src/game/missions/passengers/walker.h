// What boarding and alighting passengers share: a chain of targets, and waypoints that count off its stages.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

class Animator;

/// A walker never decides that it has arrived: it heads for its target until a waypoint advances `counter`.
class Walker : public Component {
 public:
  Ref<SceneObject> Target1;
  Ref<SceneObject> Target2;
  Ref<SceneObject> Target3;
  Ref<SceneObject> Target4;
  /// Units a second.
  float speed = 1;
  int counter = 0;
  /// What is turned; the walker's own object when not set.
  Ref<SceneObject> _me;
  Ref<Animator> anim;

 protected:
  enum class Turning { YawOnly, Full };

  void findOwnParts();
  /// The target of stage 1 to 4.
  Ref<SceneObject> targetOfStage(int stage) const;
  void stepStraightTo(Ref<SceneObject> target);
  void turnTo(Ref<SceneObject> target, Turning turning);
};

/// A trigger that advances each walker of one class that enters it.
template <class WalkerClass>
class WalkerWaypoint : public Component {
 public:
  void onTriggerEnter(Collider& other) override {
    if (!other.object().hasTag(WalkerClass::tag())) return;
    if (const Ref<WalkerClass> walker = other.object().template get<WalkerClass>()) ++walker->counter;
  }
};

}  // namespace lumbreck
