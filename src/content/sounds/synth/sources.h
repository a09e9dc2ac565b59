// The raw material of every sound: noise, held tones and struck bodies.
#pragma once

#include <initializer_list>
#include <span>

#include "content/sounds/synth/signal.h"

namespace lumbreck::synth {

/// One cycle of a tone.
class Wave {
 public:
  /// From the levels of its harmonics, the fundamental first.
  Wave(std::initializer_list<float> harmonics) : Wave(std::span(harmonics.begin(), harmonics.size())) {}
  /// `count` harmonics whose levels fall as 1 / n^`slope`: 1 is a saw, 2 is mellow.
  static Wave rich(int count, float slope = 1);

  /// `phase` is in 0..1.
  float at(double phase) const;

 private:
  explicit Wave(std::span<const float> harmonics);

  std::vector<float> cycle_;
};

/// White noise.
Signal noise(Length length, Random& random);
/// Sparse clicks of uneven strength: rain, grit and splinters before they are filtered.
Signal crackle(Length length, float clicksPerSecond, Random& random);

/// In a loop, the pitch is bent by a hair to fit a whole number of cycles.
Signal tone(Length length, const Curve& hz, const Wave& wave);
Signal sine(Length length, const Curve& hz);

/// One way in which a struck body vibrates, each figure relative to the first.
struct Mode {
  float pitch;
  float level;
  float duration;
};
using Body = std::span<const Mode>;

inline constexpr Mode kSteel[] = {{1, 1, 1},           {1.59f, 0.8f, 0.8f}, {2.37f, 0.9f, 0.65f}, {3.11f, 0.6f, 0.5f},
                                  {4.43f, 0.5f, 0.4f}, {5.87f, 0.4f, 0.3f}, {8.21f, 0.3f, 0.2f}};
inline constexpr Mode kWood[] = {{1, 1, 1}, {1.83f, 0.6f, 0.6f}, {2.91f, 0.4f, 0.4f}, {4.6f, 0.25f, 0.25f}};
inline constexpr Mode kGong[] = {{1, 1, 1},          {1.004f, 0.5f, 0.9f}, {2.02f, 0.6f, 0.6f}, {2.76f, 0.5f, 0.45f},
                                 {4.1f, 0.3f, 0.3f}, {5.4f, 0.2f, 0.15f}};
inline constexpr Mode kCoin[] = {{1, 1, 1}, {1.012f, 0.5f, 0.8f}, {1.73f, 0.5f, 0.6f}, {2.33f, 0.4f, 0.5f}};

/// A body struck once, dying away over `seconds`.
Signal ring(float seconds, float hz, Body body);
/// A dull blow whose pitch drops to `hz`.
Signal thump(float seconds, float hz);
/// A blow of noise around `hz`.
Signal burst(float seconds, float hz, Random& random);

}  // namespace lumbreck::synth
