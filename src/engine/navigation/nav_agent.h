// Carries its object to a destination by the shortest way across the navigation surfaces.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// Agents do not avoid each other. Without a route one stays where it is.
class NavAgent : public Component {
 public:
  /// Its own position until one is set.
  Vec3 destination() const;
  /// Returns whether there is a route.
  bool setDestination(Vec3 destination);
  bool isOnItsWay() const { return !cornersAhead_.empty(); }

  void onFrame() override;

  /// The speed it aims for, in units a second.
  float speed = 3.5f;
  float acceleration = 8;
  float turnDegreesPerSecond = 120;
  /// It slows down so as to stop at the destination.
  bool autoBraking = true;

 private:
  float distanceLeft() const;

  std::optional<Vec3> destination_;
  /// The next one last.
  std::vector<Vec3> cornersAhead_;
  float pace_ = 0;
};

}  // namespace lumbreck
