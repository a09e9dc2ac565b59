// The fixture for tests that listen to the mix through a loopback device, and what they measure it with.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace lumbreck {

float rmsOf(std::span<const float> samples);
float peakOf(std::span<const float> samples);

struct Recording {
  /// Takes what the run's loopback device has mixed since the last time.
  static Recording take();

  float level() const { return (rmsOf(left) + rmsOf(right)) / 2; }
  float peak() const;
  /// Half the zero crossings a second: the frequency of a plain tone, the brightness of anything else.
  float pitchHz() const;
  /// The level of what lies under roughly that frequency.
  float levelBelow(float hz) const;

  std::vector<float> left;
  std::vector<float> right;
};

AudioClipPtr toneClip(float hz, float seconds);

class AudioTest : public EngineTest {
 protected:
  AudioTest();

  /// Lets the last changes take effect, then records that much real time.
  Recording listen(float realSeconds);
};

}  // namespace lumbreck
