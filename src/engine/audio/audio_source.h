// Plays clips from a scene object, flat or placed in the world.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

/// How a placed sound fades between a source's `minDistance` and `maxDistance`.
enum class Falloff {
  /// Halves with every doubling of the distance, and dies away over the last stretch.
  Natural,
  Linear,
};

/// The settings may change at any time and count from the end of the frame. Playback follows the real (unscaled) clock
/// of the simulation, whether or not there is a device. Disabling the source or its object stops everything it plays.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

  /// Plays `clip` at a place in the world, from an object of its own that goes when the clip ends.
  static void playAt(const AudioClipPtr& clip, Vec3 position, float volume = 1);

  /// Starts `clip` afresh, from the point given to `setTime` or else its beginning. Nothing without a clip, or on a
  /// source that is not running.
  void play() { playAfter(0); }
  void playAfter(float delaySeconds);
  /// Plays a clip once, over whatever else this source plays. No voice gets louder than full volume.
  void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  /// Stops the clip and the one-shots.
  void stop();
  /// Whether the clip or a one-shot is sounding, waiting out its delay or held by the listener's pause.
  bool isPlaying() const;

  /// Seconds into the clip.
  float time() const;
  /// Moves the playing clip there, or chooses where the next `play` starts.
  void setTime(float seconds);

  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  /// Starts `clip` whenever the source becomes enabled on an active object.
  bool playOnEnable = false;
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;

  /// 0 is flat (2D); 1 comes from the object's place (3D).
  float spatialBlend = 0;
  Falloff falloff = Falloff::Natural;
  float minDistance = 10;
  float maxDistance = 500;
  float dopplerLevel = 1;

  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Audio;

  struct Playback {
    Voice main;
    std::vector<Voice> oneShots;
    float startSeconds = 0;
    /// From the listener a frame ago; negative when unknown.
    float distance = -1;
    /// Smoothed, in metres a second.
    float recedingSpeed = 0;
  };

  void advance(float realSeconds, const Pose& listener, bool isGateOpen);
  VoiceMix mixHeardAt(const Pose& listener, float realSeconds);
  float gainAt(float distance) const;
  float dopplerShift(float distance, float realSeconds);

  NotCopied<Playback> playback_;
};

}  // namespace lumbreck
