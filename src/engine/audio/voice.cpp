/*
 * Keeps a clip's position moving with the clock, whether or not it can be heard. Each `advance`
 * first deals with pause and delay, then lets `sound` start, adjust or drop the device channel,
 * and only then moves the position on. A channel has one owner: moving a voice empties the other,
 * and `silence` forgets the channel as it releases it.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace lumbreck {
namespace {

constexpr float kQuietestGain = 0.0005f;
/// A loop, or a sound whose samples come this little late, is heard whole; any other joins in where the clock is.
constexpr float kLongestLatenessSeconds = 0.15f;

}  // namespace

Voice::Voice(AudioClipPtr clip, float gainScale, float delaySeconds)
    : state_{.clip = std::move(clip), .gainScale = gainScale, .delaySeconds = delaySeconds} {}

Voice::Voice(Voice&& other) noexcept : state_(std::exchange(other.state_, {})) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  if (this == &other) return *this;
  silence();
  state_ = std::exchange(other.state_, {});
  return *this;
}

Voice::~Voice() { silence(); }

void Voice::seek(float seconds) {
  if (!isPlaying()) return;
  // Without its channel, the voice is started again at the new point by the next `advance`.
  silence();
  state_.seconds = std::clamp(seconds, 0.f, state_.clip->length());
  state_.lateSeconds = 0;
}

void Voice::advance(float realSeconds, VoiceMix mix) {
  if (!isPlaying()) return;
  if (mix.paused) return silence();
  // Starts in the frame nearest to the delay's end: at 0.02 s a frame, 0.045 s shrinks to 0.025
  // and 0.005, and the third frame plays.
  if (state_.delaySeconds > realSeconds / 2) {
    state_.delaySeconds -= realSeconds;
    return;
  }
  state_.delaySeconds = 0;

  const float stepSeconds = realSeconds * mix.pitch;
  mix.gain = std::min(mix.gain * state_.gainScale, 1.f);
  sound(mix, stepSeconds);

  const float length = state_.clip->length();
  state_.seconds += stepSeconds;
  if (state_.seconds < length) return;
  // A loop of no length ends here too, as `fmod` needs a divisor above zero.
  if (!mix.loop || length <= 0) return finish();
  // Keeps the overshoot, so loops stay in time: 2.03 s into a 2 s clip becomes 0.03.
  state_.seconds = std::fmod(state_.seconds, length);
}

void Voice::sound(const VoiceMix& mix, float stepSeconds) {
  AudioDevice* device = Audio::device();
  if (!device || mix.gain < kQuietestGain) return silence();
  if (state_.channel != kNoChannel) return device->adjust(state_.channel, mix);
  if (!device->prepare(state_.clip)) {
    state_.lateSeconds += stepSeconds;
    return;
  }
  const float late = std::exchange(state_.lateSeconds, 0.f);
  // A clip that is 0.1 s late starts from 0, but one 0.3 s late starts at 0.3 unless it loops. If
  // no channel is free, the next frame tries again from the clock's position.
  const float from = mix.loop || late <= kLongestLatenessSeconds ? std::max(time() - late, 0.f) : time();
  state_.channel = device->start(state_.clip, from, mix);
}

void Voice::silence() {
  const unsigned channel = std::exchange(state_.channel, kNoChannel);
  if (channel != kNoChannel && Audio::device()) Audio::device()->release(channel);
}

// The device runs a little behind the simulated clock, and must not lose the end of the clip to that.
void Voice::finish() {
  // The channel is handed over to play its tail; clearing the state then drops it without a
  // release, which would cut that tail off.
  if (state_.channel != kNoChannel && Audio::device()) Audio::device()->playOut(state_.channel);
  state_ = {};
}

}  // namespace lumbreck
