/*
 * Drives agents along a list of waypoints by an index that the waypoints' own triggers raise. Each
 * frame a vehicle passes a changed waypoint to its agent, then wraps the index once it has run
 * past the list. One kind stops at the wrap, the other keeps going round.
 */
#include "game/world/movers/nav_vehicles.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/navigation/nav_agent.h"
#include "game/train/rules/tag_rules.h"
#include "game/world/steering.h"

namespace lumbreck {
namespace {

constexpr float kNewDestinationDistance = 1;
constexpr float kBuggySpeed = 12;
constexpr float kWheelDegreesPerSecond = 500;
constexpr std::array<std::string_view, 4> kVehicleTags{"PBuggy1", "PBuggy2", "PBuggy3", "PBuggy4"};

}  // namespace

void WaypointVehicle::GetPath() { target = waypointsUnder(*PathGroup); }

void WaypointVehicle::onStart() {
  agent = object().get<NavAgent>();
  destination = agent->destination();
}

bool WaypointVehicle::headForWaypoint() {
  const Ref<SceneObject> waypoint = entryAt(target, i);
  // A waypoint within 1 unit of the last destination is not handed over; the agent keeps the old
  // one until the index moves on.
  if (!waypoint || distance(waypoint->position(), destination) <= kNewDestinationDistance) return false;
  destination = waypoint->position();
  agent->setDestination(destination);
  return true;
}

bool WaypointVehicle::wrapRound() {
  if (i < std::ssize(target)) return false;
  i = 0;
  return true;
}

void FollowNav::onStart() {
  WaypointVehicle::onStart();
  if (!_me) _me = object();
  GetPath();
  agent->speed = 0;
  agent->autoBraking = false;
}

void FollowNav::onAfterFrame() {
  if (headForWaypoint()) swingTowards(*_me, destination);
  // The index is back at 0, so the next frame already aims at the first waypoint, but the agent
  // stands until it is given a speed again.
  if (wrapRound()) agent->speed = 0;
}

void AiWayPointIncrement::onTriggerEnter(Collider& other) {
  if (std::ranges::find(kVehicleTags, other.object().tag()) == kVehicleTags.end()) return;
  if (const auto vehicle = other.object().get<WaypointVehicle>()) ++vehicle->i;
}

void PassangerBuggy1Move::CarSpeed() { object().get<NavAgent>()->speed = kBuggySpeed; }

void PassangerBuggy1Move::onFrame() {
  headForWaypoint();
  wrapRound();
  if (agent->speed <= 0) return;
  const Quat turn = axisAngle(kRight, kWheelDegreesPerSecond * Time::delta());
  // The wheels turn at a fixed rate whatever the agent's speed: 10 degrees in a frame of 0.02 s.
  for (const Ref<SceneObject>& wheel : wheels) wheel->setLocalRotation(wheel->localRotation() * turn);
}

}  // namespace lumbreck
