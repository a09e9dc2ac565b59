// Where sound goes: the machine's output, or a recording that tests and tools can measure.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace lumbreck {

enum class AudioDeviceKind { None, Default, Loopback };

/// At most one is open at a time. Its output passes a limiter, so the mix never clips.
///
///     Audio::setDevice(AudioDevice::open(AudioDeviceKind::Default));
class AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;

  /// Null for `None`, and, after one warning, for a device that will not open: the game then runs silently.
  static std::shared_ptr<AudioDevice> open(AudioDeviceKind kind);
  virtual ~AudioDevice() = default;

  /// What a loopback device has mixed since the last call, as left and right in turn. It mixes as much as each frame
  /// lasts.
  virtual std::vector<float> takeRecording() = 0;

  // The voices' side. A channel is never 0.

  /// Whether `clip` can be played now. If not, its samples are being made in the background.
  virtual bool prepare(const AudioClipPtr& clip) = 0;
  /// Starts a prepared clip at that point; 0 when no channel is free.
  virtual unsigned start(const AudioClipPtr& clip, float seconds, const VoiceMix& mix) = 0;
  virtual void adjust(unsigned channel, const VoiceMix& mix) = 0;
  /// Gives a channel back, fading it out at once.
  virtual void release(unsigned channel) = 0;
  /// Gives a channel back, letting it reach the end of its clip.
  virtual void playOut(unsigned channel) = 0;
  virtual void endFrame(float realSeconds) = 0;
};

}  // namespace lumbreck
