// Scenery vehicles that a navigation agent carries from waypoint to waypoint.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class NavAgent;

/// What both kinds share. They sit beside a `NavAgent`.
class WaypointVehicle : public Component {
 public:
  /// Takes the objects below `PathGroup` as the waypoints.
  void GetPath();
  void onStart() override;

  Ref<SceneObject> PathGroup;
  std::vector<Ref<SceneObject>> target;
  /// The waypoint it is heading for.
  int i = 0;
  Ref<NavAgent> agent;

 protected:
  /// Gives the agent the current waypoint if that is a new place; returns whether it was.
  bool headForWaypoint();
  /// Goes back to the first waypoint if it has passed the last; returns whether it had.
  bool wrapRound();

  Vec3 destination;
};

/// Waits until the level gives its agent a speed, and stops after the last waypoint.
class FollowNav : public WaypointVehicle {
 public:
  void onStart() override;
  void onAfterFrame() override;

  /// What turns toward a new waypoint; this object when empty.
  Ref<SceneObject> _me;
};

/// On a waypoint's trigger: sends a vehicle tagged "PBuggy1" to "PBuggy4" on to its next.
class AiWayPointIncrement : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// Goes round its waypoints with turning wheels.
class PassangerBuggy1Move : public WaypointVehicle {
 public:
  void CarSpeed();
  void onFrame() override;

  std::array<Ref<SceneObject>, 4> wheels;
};

}  // namespace lumbreck
