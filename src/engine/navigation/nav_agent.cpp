/*
 * Walks an object along a route's corners, kept in reverse so that the next one can be popped off
 * the back. Setting a destination finds the route once; onFrame then adjusts the pace, spends the
 * frame's stride on the corners and turns the object.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

Vec3 NavAgent::destination() const { return destination_.value_or(object().position()); }

bool NavAgent::setDestination(Vec3 destination) {
  destination_ = destination;
  cornersAhead_ = Navigation::route(object().position(), destination);
  std::ranges::reverse(cornersAhead_);
  return isOnItsWay();
}

// Needs at least one corner ahead, which onFrame checks before it calls this.
float NavAgent::distanceLeft() const {
  float total = distance(object().position(), cornersAhead_.back());
  for (std::size_t corner = 1; corner < cornersAhead_.size(); ++corner) {
    total += distance(cornersAhead_[corner - 1], cornersAhead_[corner]);
  }
  return total;
}

void NavAgent::onFrame() {
  if (!isOnItsWay()) {
    pace_ = 0;
    return;
  }
  pace_ = moveTowards(pace_, speed, acceleration * Time::delta());
  // The highest pace that can still brake to 0 in time: at acceleration 8 with 1 unit left, √16 =
  // 4.
  if (autoBraking) pace_ = std::min(pace_, std::sqrt(2 * acceleration * distanceLeft()));

  const Vec3 start = object().position();
  Vec3 position = start;
  float stride = pace_ * Time::delta();
  // One stride may pass several corners; what is left after each goes towards the next.
  while (isOnItsWay() && distance(position, cornersAhead_.back()) <= stride) {
    stride -= distance(position, cornersAhead_.back());
    position = cornersAhead_.back();
    cornersAhead_.pop_back();
  }
  if (isOnItsWay()) position = moveTowards(position, cornersAhead_.back(), stride);

  const Vec3 way = directionOf(flattened(position - start));
  const Quat facing = way == Vec3() ? object().rotation() : lookRotation(way);
  object().setPose({position, rotateTowards(object().rotation(), facing, turnDegreesPerSecond * Time::delta())});
}

}  // namespace lumbreck
