// One playing of a clip: a position that follows the simulated clock, heard through a device channel when it can be.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

namespace lumbreck {

/// How a voice is to be heard in this frame.
struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  /// Where it comes from, in the listener's space.
  Vec3 direction = kForward;
  bool loop = false;
  bool paused = false;
};

/// A voice holds a channel only while it is audible, so silent ones cost neither mixing nor synthesis.
class Voice {
 public:
  Voice() = default;
  explicit Voice(AudioClipPtr clip, float gainScale = 1, float delaySeconds = 0);
  Voice(Voice&& other) noexcept;
  Voice& operator=(Voice&& other) noexcept;
  ~Voice();

  bool isPlaying() const { return state_.clip != nullptr; }
  float time() const { return static_cast<float>(state_.seconds); }
  void seek(float seconds);
  void advance(float realSeconds, VoiceMix mix);

 private:
  static constexpr unsigned kNoChannel = 0;

  struct State {
    AudioClipPtr clip;
    float gainScale = 1;
    float delaySeconds = 0;
    double seconds = 0;
    /// How much of the clip went by while its samples were being made.
    float lateSeconds = 0;
    unsigned channel = kNoChannel;
  };

  void sound(const VoiceMix& mix, float stepSeconds);
  void silence();
  void finish();

  State state_;
};

}  // namespace lumbreck
