// Curves that shape a motion: each takes 0 to 0 and 1 to 1.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

using Easing = float (*)(float t);

constexpr float easeLinear(float t) { return t; }
constexpr float easeOutQuad(float t) { return 1 - square(1 - t); }
constexpr float easeOutCubic(float t) { return 1 - square(1 - t) * (1 - t); }
constexpr float easeInOut(float t) { return smoothStep(t); }

/// Overshoots by about a tenth before it settles.
constexpr float easeOutBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return 1 + square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

/// Straight up to `peak`, which it reaches at `peakAt`, and straight back to 1.
constexpr float punch(float t, float peak, float peakAt) {
  return t < peakAt ? peak * fractionBetween(0, peakAt, t) : lerp(peak, 1.f, fractionBetween(peakAt, 1, t));
}

}  // namespace lumbreck
