// Values that change over a sound's time: pitches, cut-off frequencies and envelopes.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"

namespace lumbreck::synth {

class Curve {
 public:
  /// A plain number stands for a curve that never changes.
  Curve(float value) : at_([value](float) { return value; }) {}  // NOLINT(google-explicit-constructor)
  explicit Curve(std::function<float(float seconds)> at) : at_(std::move(at)) {}

  float operator()(float seconds) const { return at_(seconds); }

 private:
  std::function<float(float)> at_;
};

Curve operator*(Curve a, Curve b);

struct Knot {
  float seconds;
  float value;
};

/// Eases from knot to knot, and stays level before the first and after the last.
Curve through(std::vector<Knot> knots);
/// Moves by equal ratios, as the ear hears pitch, and then stays.
Curve glide(float from, float to, float seconds);
/// A sine around `centre`. In a loop, give it a whole number of cycles.
Curve wobble(float centre, float depth, float hz);
/// Wanders at random between two values, and comes back to its start after `periodSeconds`.
Curve drift(float low, float high, float turnsPerSecond, float periodSeconds, Random& random);
/// Jumps to 1 `hz` times a second and dies back to `floor`; the higher `sharpness`, the sooner.
Curve pulses(float hz, float sharpness, float floor = 0);

}  // namespace lumbreck::synth
