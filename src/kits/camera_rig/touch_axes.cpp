/*
 * Divides the first touch's movement by the sensitivity, so at 10 a drag of 25 pixels reads 2.5;
 * other axis names are logged and read 0.
 */
#include "kits/camera_rig/touch_axes.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace lumbreck {

float TouchAxes::read(std::string_view axis) const {
  if (axis != "Mouse X" && axis != "Mouse Y") {
    Log::error("Input <{}> not recognyzed.", axis);
    return 0;
  }
  if (Input::touches().empty()) return Input::axis(axis);
  const Vec2 movement = Input::touches().front().delta / sensitivity;
  return axis == "Mouse X" ? movement.x : movement.y;
}

}  // namespace lumbreck
