// The component through which `TrainSfx` plays: flat sources for one-shots, and named loops that fade in real time.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace lumbreck {

class TrainSfxHost final : public Component {
 public:
  static constexpr double kNoTimedStop = -1;

  struct Loop {
    Ref<AudioSource> src;
    /// The volume it fades toward; 0 is fading out.
    float target = 0;
    /// 1 / the fade's seconds.
    float fadeRate = 1;
    /// The real time at which it starts to fade out.
    double stopAt = kNoTimedStop;
  };

  void PlayOneShot(const AudioClipPtr& clip, float volume, float pitch, float delay, bool ignoreListenerVolume);
  void SetLoop(std::string_view name, bool on, float volume, float pitch, float fade, double stopAt);
  void StopAllLoops(float fade);
  AudioSource& NewSource();

  void onWake() override;
  void onFrame() override;

  Ref<AudioSource> oneShot;
  /// Ignores the listener, since the pause menu turns that down and still has sounds of its own.
  Ref<AudioSource> oneShotUi;
  /// The pool for one-shots that are delayed or pitched.
  std::vector<Ref<AudioSource>> delayed;
  std::map<std::string, Loop, std::less<>> loops;

 private:
  AudioSource& idlePooledSource();
};

/// Adds a silent, flat, looping source to `object`.
AudioSource& addLoopSource(SceneObject& object, AudioClipPtr clip);
/// Starts a loop, a long one at a random point, so that ambiences never run in step.
void startLoop(AudioSource& source);

}  // namespace lumbreck
