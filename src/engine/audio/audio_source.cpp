/*
 * Turns a source's settings and its distance from the listener into a mix, and moves its voices on
 * with it. One main voice plays `clip`, and any number of one-shots play beside it. Each frame
 * `advance` works out the mix once, from volume, fall-off, Doppler and direction, and every voice
 * gets its own copy. The playback state also remembers the last distance, from which the next
 * frame derives a speed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

// Keeps a pitch of zero or less from holding a clip in place for ever, since voices advance by
// time multiplied by pitch.
constexpr float kLowestPitch = 0.01f;
/// The share of `maxDistance` from which a natural fall-off dies away.
constexpr float kFadeOutFrom = 0.7f;
constexpr float kSpeedOfSound = 343;  // m/s
/// A distance that changes faster than this is a camera cut, not motion.
constexpr float kFastestApproach = 120;  // m/s
constexpr float kDopplerSmoothingSeconds = 0.12f;

/// Removes its object once the source beside it has finished.
class GoneWhenSilent final : public Component {
 public:
  void onFrame() override {
    if (!object().get<AudioSource>()->isPlaying()) object().destroy();
  }
};

bool canPlay(const AudioSource& source) { return source.isEnabled() && source.object().isActive(); }

}  // namespace

void AudioSource::playAt(const AudioClipPtr& clip, Vec3 position, float volume) {
  if (!clip) return;
  SceneObject& holder = SceneObject::create("Sound " + clip->name());
  holder.setPosition(position);
  AudioSource& source = holder.add<AudioSource>(clip);
  source.spatialBlend = 1;
  source.volume = volume;
  source.play();
  holder.add<GoneWhenSilent>();
}

void AudioSource::playAfter(float delaySeconds) {
  if (!clip || !canPlay(*this)) return;
  // Assigning over the old voice gives back its channel; one-shots play on. The start point is
  // used up here, so the next `play` begins at 0 unless `setTime` is called again.
  playback_->main = Voice(clip, 1, delaySeconds);
  playback_->main.seek(std::exchange(playback_->startSeconds, 0.f));
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (oneShot && canPlay(*this)) playback_->oneShots.emplace_back(oneShot, volumeScale);
}

// Resets the whole playback, including a start point chosen with `setTime`.
void AudioSource::stop() { *playback_ = {}; }

bool AudioSource::isPlaying() const { return playback_->main.isPlaying() || !playback_->oneShots.empty(); }

float AudioSource::time() const {
  return playback_->main.isPlaying() ? playback_->main.time() : playback_->startSeconds;
}

void AudioSource::setTime(float seconds) {
  if (playback_->main.isPlaying()) {
    playback_->main.seek(seconds);
  } else {
    playback_->startSeconds = seconds;
  }
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::advance(float realSeconds, const Pose& listener, bool isGateOpen) {
  if (!isPlaying()) {
    // Forgets the distance, so that the next sound does not start with a Doppler shift from
    // movement during the silence.
    playback_->distance = -1;
    return;
  }
  VoiceMix mix = mixHeardAt(listener, realSeconds);
  // Only the gain is cut: the voices still advance, so the sound is further along when the gate
  // opens.
  if (!isGateOpen) mix.gain = 0;
  for (Voice& oneShot : playback_->oneShots) oneShot.advance(realSeconds, mix);
  std::erase_if(playback_->oneShots, [](const Voice& oneShot) { return !oneShot.isPlaying(); });
  // Set after the one-shots have had their copies, so they never loop and are sure to end.
  mix.loop = loop;
  playback_->main.advance(realSeconds, mix);
}

VoiceMix AudioSource::mixHeardAt(const Pose& listener, float realSeconds) {
  VoiceMix heard{.gain = mute ? 0 : clamp01(volume),
                 .pitch = std::max(pitch, kLowestPitch),
                 .paused = Audio::isListenerPaused() && !ignoreListenerPause};
  if (!ignoreListenerVolume) heard.gain *= Audio::listenerVolume();
  if (spatialBlend <= 0) return heard;

  const Vec3 offset = object().position() - listener.position;
  const float distance = length(offset);
  // `spatialBlend` weighs the placed gain against the flat one: at 0.5, a fall-off of 0.2 gives a
  // factor of 0.6.
  heard.gain *= lerp(1.f, gainAt(distance), spatialBlend);
  heard.pitch *= lerp(1.f, dopplerShift(distance, realSeconds), spatialBlend);
  // Inside `minDistance` the sound surrounds the listener, and does not jump from ear to ear as it passes.
  const Vec3 local{dot(offset, listener.right()), dot(offset, listener.up()), dot(offset, listener.forward())};
  heard.direction = lerp(kForward, directionOf(local), spatialBlend * fractionBetween(0, minDistance, distance));
  return heard;
}

float AudioSource::gainAt(float distance) const {
  // Testing the near limit first means that equal limits never reach the divisions below, and
  // neither does a distance of 0.
  if (distance <= minDistance) return 1;
  if (distance >= maxDistance) return 0;
  if (falloff == Falloff::Linear) return 1 - fractionBetween(minDistance, maxDistance, distance);
  // With limits of 10 and 500, the gain is 0.5 at 20 and 0.1 at 100; from 350 on it is also faded,
  // to reach 0 at 500.
  return minDistance / distance * (1 - smoothStep(kFadeOutFrom * maxDistance, maxDistance, distance));
}

float AudioSource::dopplerShift(float distance, float realSeconds) {
  const float earlier = std::exchange(playback_->distance, distance);
  float& receding = playback_->recedingSpeed;
  if (earlier < 0) {
    receding = 0;
  } else if (std::abs(distance - earlier) < kFastestApproach * realSeconds) {
    // At 0.02 s a frame, the speed moves a sixth of the way to the new reading, and a jump of 2.4
    // m or more leaves it as it was. A frame of zero length never gets here, so nothing is divided
    // by zero.
    receding = lerp(receding, (distance - earlier) / realSeconds, realSeconds / kDopplerSmoothingSeconds);
  }
  // Receding at 34.3 m/s gives a pitch of about 0.91. Capping the approach after `dopplerLevel` is
  // applied keeps the divisor at 223 or more, and the pitch below 1.54.
  return kSpeedOfSound / (kSpeedOfSound + std::max(receding * dopplerLevel, -kFastestApproach));
}

}  // namespace lumbreck
