// The pictures on the driving screen's buttons, drawn once each from simple shapes.
#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace lumbreck {

/// The names are "Pause", "Left", "Right" and "Horn"; any other gives the camera. Points lie in a box of 100 × 100.
struct HudButtonIcons {
  static ui::SpritePtr Get(std::string_view name);
  static bool Inside(std::string_view name, Vec2 p);

  static bool Line(Vec2 p, float ax, float ay, float bx, float by, float radius);
  /// Angles run from −180 to 180, or from 0 to 360 for an arc that starts past 180.
  static bool Arc(Vec2 p, float x, float y, float radius, float start, float end, float width);
};

}  // namespace lumbreck
