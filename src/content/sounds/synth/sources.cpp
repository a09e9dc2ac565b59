/*
 * Makes raw sounds as blocks of samples. Held tones read a one-cycle table that `Wave` fills
 * beforehand, at a pace `tone` works out block by block. Struck bodies are decaying sines added
 * straight into the samples, while noise and clicks draw on the caller's `Random` and so move it
 * on.
 */
#include "content/sounds/synth/sources.h"

#include <algorithm>

namespace lumbreck::synth {
namespace {

constexpr int kCycleSamples = 1024;
constexpr float kHighestModeHz = 16000;

/// Adds a decaying sine, by the two-term recurrence that needs no trigonometry in its loop.
void addMode(std::span<float> samples, float hz, float level, float seconds) {
  constexpr double kLevelAtEnd = 0.001;
  const int count = std::min(samplesIn(seconds), static_cast<int>(samples.size()));
  const double turn = kTau * hz * kSampleSeconds;
  // The factor per sample that leaves a thousandth of the level after `count` samples. A mode cut
  // short by the buffer still falls that far, because `count` is already the shorter length.
  const double decay = std::pow(kLevelAtEnd, 1.0 / count);
  const double carry = 2 * decay * std::cos(turn);
  double value = 0;
  double next = level * std::sin(turn);
  for (int i = 0; i < count; ++i) {
    samples[i] += static_cast<float>(value);
    value = std::exchange(next, carry * next - decay * decay * value);
  }
}

}  // namespace

// The table has one entry more than the cycle, a repeat of the first, so that `at` can read `index
// + 1` at the very end.
Wave::Wave(std::span<const float> harmonics) : cycle_(kCycleSamples + 1) {
  // Staggered phases keep the harmonics from piling up into one spike a cycle.
  constexpr float kStagger = 0.35f;
  float number = 0;
  for (const float level : harmonics) {
    ++number;
    for (int i = 0; i <= kCycleSamples; ++i) {
      cycle_[i] += level * std::sin(kTau * number * i / kCycleSamples + kStagger * number * (number - 1));
    }
  }
}

Wave Wave::rich(int count, float slope) {
  std::vector<float> harmonics;
  for (int number = 1; number <= count; ++number) harmonics.push_back(std::pow(static_cast<float>(number), -slope));
  return Wave(harmonics);
}

// `phase` must stay below 1: at 1 the index would be 1024 and its neighbour past the end of the
// table.
float Wave::at(double phase) const {
  const double place = phase * kCycleSamples;
  const int index = static_cast<int>(place);
  return lerpUnclamped(cycle_[index], cycle_[index + 1], static_cast<float>(place - index));
}

Signal noise(Length length, Random& random) {
  Signal signal(length);
  for (float& sample : signal.samples()) sample = random.range(-1, 1);
  return signal;
}

Signal crackle(Length length, float clicksPerSecond, Random& random) {
  Signal signal(length);
  const std::span<float> samples = signal.samples();
  for (int left = static_cast<int>(clicksPerSecond * length.seconds); left > 0; --left) {
    const float strength = square(random.unit());
    random.pick(samples) += strength * random.sign();
  }
  return signal;
}

Signal tone(Length length, const Curve& hz, const Wave& wave) {
  Signal signal(length);
  std::vector<double> steps;
  double cycles = 0;
  for (int start = 0; start < signal.size(); start += kControlBlock) {
    steps.push_back(hz(start * kSampleSeconds) * kSampleSeconds);
    cycles += steps.back() * std::min(kControlBlock, signal.size() - start);
  }
  // The correction must be known before the first sample, hence the separate pass above: 99.6
  // cycles round to 100, so each step is stretched by 100 / 99.6.
  const double fit = length.loops ? std::round(cycles) / cycles : 1;

  double phase = 0;
  for (int i = 0; i < signal.size(); ++i) {
    signal.samples()[i] = wave.at(phase);
    phase += steps[i / kControlBlock] * fit;
    // One subtraction is enough while a step is under a whole cycle, that is, while the pitch is
    // below the sample rate.
    if (phase >= 1) phase -= 1;
  }
  return signal;
}

Signal sine(Length length, const Curve& hz) {
  static const Wave kPure{1};
  return tone(length, hz, kPure);
}

Signal ring(float seconds, float hz, Body body) {
  Signal signal(seconds);
  for (const Mode& mode : body) {
    // Steel struck at 2000 Hz loses its 8.21 mode, which would lie at 16420 Hz, and keeps the 5.87
    // one at 11740 Hz.
    if (hz * mode.pitch < kHighestModeHz)
      addMode(signal.samples(), hz * mode.pitch, mode.level, seconds * mode.duration);
  }
  return signal;
}

Signal thump(float seconds, float hz) {
  // The overtones carry the blow on small loudspeakers, which cannot play the fundamental.
  static const Wave kSkin{1, 0.35f, 0.15f};
  return tone(seconds, glide(2 * hz, hz, seconds / 5), kSkin).strike(0.002f);
}

Signal burst(float seconds, float hz, Random& random) { return noise(seconds, random).bandPass(hz, 1.2f).strike(); }

}  // namespace lumbreck::synth
