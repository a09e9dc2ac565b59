// A stretch of mono sound, and the ways to layer and shape it.
#pragma once

#include <span>
#include <vector>

#include "content/sounds/synth/curve.h"
#include "engine/core/maths.h"

namespace lumbreck::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleSeconds = 1.f / kSampleRate;
/// Curves are looked up once in this many samples.
inline constexpr int kControlBlock = 16;

inline int samplesIn(float seconds) { return roundHalfAwayFromZero(static_cast<double>(seconds) * kSampleRate); }

/// How long a signal is, and whether its end runs on into its beginning. A plain number is a length that does not loop.
struct Length {
  constexpr Length(float seconds, bool loops = false)  // NOLINT(google-explicit-constructor)
      : seconds(seconds), loops(loops) {}

  float seconds;
  bool loops;
};

constexpr Length loopOf(float seconds) { return {seconds, true}; }

/// A loop is seamless by construction: what is added past its end wraps round, and filters and reverberation start in
/// the state they end in. Operations work in place and chain:
///
///     out.add(noise(out.length(), random).bandPass(900, 2).shape(pulses(4, 3)), 0.5f);
class Signal {
 public:
  /// Silence.
  explicit Signal(Length length) : length_(length), samples_(samplesIn(length.seconds)) {}

  Length length() const { return length_; }
  float seconds() const { return length_.seconds; }
  int size() const { return static_cast<int>(samples_.size()); }
  std::span<float> samples() { return samples_; }
  std::span<const float> samples() const { return samples_; }

  /// The root mean square of the loudest stretch of that length.
  float loudest(float windowSeconds) const;
  float peak() const;

  /// Mixes in a layer so that its loudest moment has that `level`. Levels thus say how the layers compare, however
  /// much a filter took out of each.
  Signal& add(const Signal& layer, float level = 1) { return addAt(0, layer, level); }
  Signal& addAt(float seconds, const Signal& layer, float level = 1);

  Signal& shape(const Curve& gain);
  /// The envelope of a blow: a quick rise, then a fall to a thousandth by the end.
  Signal& strike(float riseSeconds = 0.001f);
  Signal& fade(float inSeconds, float outSeconds);

  /// The higher `resonance` (the filter's Q), the more it rings at `hz`.
  Signal& lowPass(const Curve& hz, float resonance = kFlat) { return filter(Pass::Low, hz, resonance); }
  Signal& highPass(const Curve& hz, float resonance = kFlat) { return filter(Pass::High, hz, resonance); }
  Signal& bandPass(const Curve& hz, float resonance = 1) { return filter(Pass::Band, hz, resonance); }

  /// Rounds the peaks off; 1 warms a sound, 5 makes it rasp.
  Signal& drive(float amount);
  Signal& echo(float delaySeconds, float feedback);
  /// Sets the sound in a space that takes `decaySeconds` to fall silent.
  Signal& reverb(float decaySeconds, float wetness);

 private:
  enum class Pass { Low, Band, High };
  static constexpr float kFlat = 0.707f;

  Signal& filter(Pass pass, const Curve& hz, float resonance);
  /// Replaces every sample by `effect(sample, index)`. In a loop, the effect first hears the end for `memorySeconds`.
  template <class Effect>
  Signal& apply(float memorySeconds, Effect effect);

  Length length_;
  std::vector<float> samples_;
};

}  // namespace lumbreck::synth
