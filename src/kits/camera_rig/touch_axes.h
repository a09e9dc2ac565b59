// Lets a finger stand in for the mouse axes that steer a camera.
#pragma once

#include <string_view>

#include "engine/core/maths.h"

namespace lumbreck {

struct TouchAxes {
  /// Pixels of a finger's movement for one unit of each axis.
  Vec2 sensitivity{10, 10};

  /// "Mouse X" or "Mouse Y": the first touch's movement, or the ordinary axis without a touch.
  float read(std::string_view axis) const;
};

}  // namespace lumbreck
