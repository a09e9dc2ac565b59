/*
 * Implements layering, envelopes, filters and echoes on a buffer of samples. Layers enter through
 * `addAt`, which sets their loudness and wraps them in a loop; envelopes go through `shape`.
 * Effects that remember earlier samples run through `apply`, which lets a loop warm them up on its
 * own end. Operations change the buffer at once, so an effect acts on what was added before it and
 * not on later layers.
 */
#include "content/sounds/synth/signal.h"

#include <algorithm>
#include <array>

namespace lumbreck::synth {
namespace {

/// About the time over which the ear gathers a click into one loudness.
constexpr float kMomentSeconds = 0.04f;
constexpr float kSilent = 0.001f;
constexpr float kFilterMemorySeconds = 0.3f;
/// Keeps decaying feedback out of the denormal numbers, on which processors crawl.
constexpr float kDenormalGuard = 1e-15f;

// A ring buffer: the next slot to be written holds the oldest sample, so callers read `oldest()`
// before they `push`. It needs at least one sample.
class DelayLine {
 public:
  explicit DelayLine(int samples) : line_(samples) {}

  float seconds() const { return static_cast<float>(line_.size()) * kSampleSeconds; }
  float oldest() const { return line_[next_]; }
  void push(float sample) {
    line_[next_] = sample + kDenormalGuard;
    if (++next_ == line_.size()) next_ = 0;
  }

 private:
  std::vector<float> line_;
  std::size_t next_ = 0;
};

/// Schroeder's reverberator: damped echoes side by side, smeared by all-pass filters.
class Reverberator {
 public:
  explicit Reverberator(float decaySeconds) {
    // Sets the loss per trip so that the echoes reach a thousandth after `decaySeconds`. The line
    // of 1301 samples lasts 0.0295 s; for a decay of 0.6 s its feedback is 0.71, over some 20
    // trips.
    for (Comb& comb : combs_) comb.feedback = std::pow(kSilent, comb.line.seconds() / decaySeconds);
  }

  float operator()(float input) {
    float sum = 0;
    for (Comb& comb : combs_) {
      sum += comb.line.oldest();
      // Smooths what is fed back, so high frequencies die away sooner than low ones.
      comb.damped += (comb.line.oldest() - comb.damped) * kBrightness;
      comb.line.push(input + comb.damped * comb.feedback);
    }
    for (DelayLine& diffuser : diffusers_) {
      const float fed = sum + diffuser.oldest() * kDiffusion;
      sum = diffuser.oldest() - fed * kDiffusion;
      diffuser.push(fed);
    }
    return sum * kLevel;
  }

 private:
  static constexpr float kBrightness = 0.6f;
  static constexpr float kDiffusion = 0.6f;
  static constexpr float kLevel = 0.25f;

  struct Comb {
    DelayLine line;
    float feedback = 0;
    float damped = 0;
  };

  // Prime lengths, so that the echoes never fall together.
  std::array<Comb, 6> combs_{{{DelayLine(1301)},
                              {DelayLine(1487)},
                              {DelayLine(1693)},
                              {DelayLine(1867)},
                              {DelayLine(2053)},
                              {DelayLine(2251)}}};
  std::array<DelayLine, 3> diffusers_{DelayLine(607), DelayLine(379), DelayLine(149)};
};

}  // namespace

// The run-up changes the effect's state but discards its output. It may be longer than the loop:
// with 100 samples and a run-up of 250 it begins at index 50, goes through the whole loop twice
// more and ends on 99, right before index 0. A loop must hold at least one sample.
template <class Effect>
Signal& Signal::apply(float memorySeconds, Effect effect) {
  const int count = size();
  const int runUp = length_.loops ? samplesIn(memorySeconds) : 0;
  for (int left = runUp; left > 0; --left) {
    const int index = count - 1 - (left - 1) % count;
    effect(samples_[index], index);
  }
  for (int index = 0; index < count; ++index) samples_[index] = effect(samples_[index], index);
  return *this;
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. The sum is always divided by the full window, so a steady 10 ms burst counts half as
// loud in a 40 ms window as one that fills it.
float Signal::loudest(float windowSeconds) const {
  const int window = samplesIn(windowSeconds);
  double energy = 0;
  double most = 0;
  for (int i = 0; i < size(); ++i) {
    energy += square(samples_[i]) - (i >= window ? square(samples_[i - window]) : 0);
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

float Signal::peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

Signal& Signal::addAt(float seconds, const Signal& layer, float level) {
  const float loudness = layer.loudest(kMomentSeconds);
  // A silent layer has no loudness to scale by; going on would divide by zero.
  if (loudness <= 0) return *this;
  // A layer whose loudest moment is 0.2, added at level 0.6, is multiplied by 3.
  const float gain = level / loudness;
  int index = samplesIn(length_.loops ? wrap(seconds, length_.seconds) : std::max(seconds, 0.f));
  for (const float sample : layer.samples_) {
    // Checked before writing, as rounding can put even the first index at the very end. In a 3 s
    // loop, a layer of 0.5 s added at 2.9 s continues at the start for 0.4 s.
    if (index >= size()) {
      if (!length_.loops) break;
      index = 0;
    }
    samples_[index++] += sample * gain;
  }
  return *this;
}

// Looks the curve up at block edges and draws straight lines between them, so changes within 16
// samples (0.36 ms) are lost. In a loop, the curve must end on the value it starts with.
Signal& Signal::shape(const Curve& gain) {
  float from = gain(0);
  for (int start = 0; start < size(); start += kControlBlock) {
    const int count = std::min(kControlBlock, size() - start);
    const float to = gain((start + count) * kSampleSeconds);
    for (int i = 0; i < count; ++i) samples_[start + i] *= lerpUnclamped(from, to, static_cast<float>(i) / count);
    from = to;
  }
  return *this;
}

Signal& Signal::strike(float riseSeconds) {
  return shape(glide(1, kSilent, seconds()) * through({{0, 0}, {riseSeconds, 1}}));
}

// The two ramps multiply, so they may overlap in a short signal, which then stays below full
// level.
Signal& Signal::fade(float inSeconds, float outSeconds) {
  return shape(through({{0, 0}, {inSeconds, 1}}) * through({{seconds() - outSeconds, 1}, {seconds(), 0}}));
}

// A state-variable filter in its trapezoidal form, which stays stable however fast the frequency moves.
Signal& Signal::filter(Pass pass, const Curve& hz, float resonance) {
  // 19845 Hz. The tangent below runs off to infinity at half the sample rate, so the cut-off has
  // to stay under that.
  constexpr float kHighestHz = 0.45f * kSampleRate;
  const float damping = 1 / resonance;
  float tuning = 0;
  float scale = 0;
  float bandState = 0;
  float lowState = 0;
  return apply(kFilterMemorySeconds, [&](float input, int index) {
    // Tied to the index rather than to a count of calls, so the blocks fall in the same places
    // during the run-up.
    if (index % kControlBlock == 0) {
      tuning = std::tan(kPi * std::min(hz(index * kSampleSeconds), kHighestHz) * kSampleSeconds);
      scale = 1 / (1 + tuning * (tuning + damping));
    }
    const float band = (bandState + tuning * (input + kDenormalGuard - lowState)) * scale;
    const float low = lowState + tuning * band;
    bandState = 2 * band - bandState + kDenormalGuard;
    lowState = 2 * low - lowState;
    if (pass == Pass::Low) return low;
    // Scaled by `damping`, the band passes its centre frequency at full strength whatever the
    // resonance. High is what remains of the input after band and low.
    return pass == Pass::Band ? band * damping : input - band * damping - low;
  });
}

Signal& Signal::drive(float amount) {
  // Measured against the peak, so the effect does not depend on how loud the signal was: the peak
  // ends at tanh(1) = 0.76 for 1 and almost at 1 for 5. The lower bound avoids dividing by zero on
  // silence.
  const float gain = amount / std::max(peak(), kDenormalGuard);
  for (float& sample : samples_) sample = std::tanh(sample * gain);
  return *this;
}

Signal& Signal::echo(float delaySeconds, float feedback) {
  DelayLine line(samplesIn(delaySeconds));
  // The run-up lasts until the repeats fall to a thousandth: 0.25 s at a feedback of 0.5 takes ten
  // repeats, or 2.5 s. `feedback` must lie between 0 and 1, both excluded.
  return apply(delaySeconds * std::log(kSilent) / std::log(feedback), [&](float input, int) {
    const float output = input + line.oldest() * feedback;
    line.push(output);
    return output;
  });
}

Signal& Signal::reverb(float decaySeconds, float wetness) {
  Reverberator room(decaySeconds);
  // The dry sound stays whole and the room is added on top. Without a loop, the tail stops at the
  // signal's end, so the length has to leave space for it.
  return apply(decaySeconds, [&](float input, int) { return input + room(input) * wetness; });
}

}  // namespace lumbreck::synth
