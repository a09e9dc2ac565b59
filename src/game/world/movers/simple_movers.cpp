/*
 * Moves scenery a little each frame, scaled by the frame's time where it has a speed. The stroller
 * runs as a sequence that walks to a waypoint, rests and picks the next, while the helicopter
 * simply copies its car's place and heading.
 */
#include "game/world/movers/simple_movers.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"

namespace lumbreck {
namespace {

constexpr float kArrivalDistanceSquared = 0.01f;

}  // namespace

void PedestrianPatrolPingPong::onStart() {
  if (waypoints.empty()) return;
  object().setPosition(waypoints.front()->position());
  Log::info("{} starting at Waypoint 0", object().name());
  // The patrol begins at index 1, which a single waypoint does not have.
  if (waypoints.size() > 1) startSequence(patrol());
}

Sequence PedestrianPatrolPingPong::patrol() {
  int direction = 1;
  for (int index = 1;; index += direction) {
    co_await walkTo(index);
    // Even without a rest a frame goes by, or waypoints that lie together would be walked without end.
    co_await seconds(waitTimeAtWaypoint);
    // Turns round at either end: three waypoints are walked 1, 2, 1, 0, 1 and so on.
    if (index == 0 || index == std::ssize(waypoints) - 1) direction = -direction;
  }
}

Sequence PedestrianPatrolPingPong::walkTo(int index) {
  Log::info("{} walking to Waypoint {}", object().name(), index);
  const Vec3 target = waypoints[index]->position();
  object().lookAt(target);
  while (lengthSquared(target - object().position()) > kArrivalDistanceSquared) {
    object().setPosition(moveTowards(object().position(), target, walkSpeed * Time::delta()));
    co_await nextFrame();
  }
  // The loop stops within 0.1 units, the root of 0.01; this closes the gap.
  object().setPosition(target);
}

void Movement::onFrame() { object().setPosition(object().position() + movementVector * Time::delta()); }

void HeliFollow::onFrame() {
  const Pose car = Enemycar->pose();
  object().setPose({flattened(car.position) + kUp * kAltitude, axisAngle(kUp, headingOf(car.forward()))});
}

}  // namespace lumbreck
