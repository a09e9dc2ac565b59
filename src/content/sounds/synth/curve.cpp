/*
 * Builds curves as closures that own copies of their parameters, so they can outlive the call that
 * made them. `drift` goes through `through`, and `*` multiplies two curves moment by moment.
 */
#include "content/sounds/synth/curve.h"

#include <algorithm>

namespace lumbreck::synth {

Curve operator*(Curve a, Curve b) {
  return Curve([a = std::move(a), b = std::move(b)](float seconds) { return a(seconds) * b(seconds); });
}

// Needs at least one knot, in order of time. Between {0, 90} and {0.25, 190}, 0.125 s gives 140.
Curve through(std::vector<Knot> knots) {
  return Curve([knots = std::move(knots)](float seconds) {
    const auto next = std::ranges::upper_bound(knots, seconds, {}, &Knot::seconds);
    if (next == knots.begin()) return next->value;
    const Knot& last = *(next - 1);
    if (next == knots.end()) return last.value;
    return lerp(last.value, next->value, smoothStep(last.seconds, next->seconds, seconds));
  });
}

// Both ends must be non-zero and of one sign: `glide(95, 125, 0.3f)` passes 109, not 110,
// half-way.
Curve glide(float from, float to, float seconds) {
  return Curve([=](float now) { return from * std::pow(to / from, clamp01(now / seconds)); });
}

Curve wobble(float centre, float depth, float hz) {
  return Curve([=](float seconds) { return centre + depth * std::sin(kTau * hz * seconds); });
}

Curve drift(float low, float high, float turnsPerSecond, float periodSeconds, Random& random) {
  // With a single turn both knots would be equal and the curve flat.
  const int turns = std::max(2, static_cast<int>(turnsPerSecond * periodSeconds));
  std::vector<Knot> knots;
  knots.reserve(turns + 1);
  for (int turn = 0; turn < turns; ++turn) knots.push_back({periodSeconds * turn / turns, random.range(low, high)});
  knots.push_back({periodSeconds, knots.front().value});
  return through(std::move(knots));
}

Curve pulses(float hz, float sharpness, float floor) {
  constexpr float kRise = 0.08f;  // of a cycle
  return Curve([=](float seconds) {
    const float phase = wrap(seconds * hz, 1);
    // Both branches give 1 at phase 0.08, so rise and fall meet without a step.
    const float pulse = phase < kRise ? smoothStep(phase / kRise) : std::pow((1 - phase) / (1 - kRise), sharpness);
    return lerp(floor, 1.f, pulse);
  });
}

}  // namespace lumbreck::synth
