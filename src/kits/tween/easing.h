// Curves that shape a motion: each takes 0 to 0 and 1 to 1.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

using Easing = float (*)(float t);

constexpr float easeLinear(float t) { return t; }
constexpr float easeInQuad(float t) { return t * t; }
constexpr float easeOutQuad(float t) { return 1 - square(1 - t); }
constexpr float easeOutCubic(float t) { return 1 - square(1 - t) * (1 - t); }
constexpr float easeInOut(float t) { return smoothStep(t); }

/// Overshoots by about a tenth before it settles.
constexpr float easeOutBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return 1 + square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

}  // namespace lumbreck
