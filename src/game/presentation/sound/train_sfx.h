// The sound service of the driving levels: one-shots and fading loops by clip name.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace lumbreck {

class AudioSource;
class SceneObject;
class TrainSfxHost;

/// Names are those of the clips under "TrainSfx/". Nothing starts while sound is off or for a clip that is missing.
/// Fades and timed stops count real time, so they run on through pause and slow motion.
struct TrainSfx {
  /// Whether the preference "Sound Status" is absent or "True".
  static bool SoundOn();
  /// Null for an empty name and, after one warning, for a missing clip.
  static AudioClipPtr Clip(std::string_view name);
  /// The component that plays for the current scene, made on demand.
  static TrainSfxHost& Host();

  /// With `ignoreListenerVolume` it is heard while the listener is turned down or paused.
  static void Play(std::string_view name, float volume = 1, float pitch = 1, float delay = 0,
                   bool ignoreListenerVolume = false);
  /// Fades the named loop to `volume`, or out.
  static void SetLoop(std::string_view name, bool on, float volume = 1, float pitch = 1, float fadeSeconds = 0.25f);
  /// Fades the named loop in, and out again `seconds` from now.
  static void LoopFor(std::string_view name, float seconds, float volume = 1, float fadeSeconds = 0.4f);
  static void StopAllLoops(float fadeSeconds);

  /// Adds a placed loop to `parent`, at volume 0 for the caller to raise; empty without the clip or the parent.
  static Ref<AudioSource> Attach3DLoop(Ref<SceneObject> parent, std::string_view name, float minDistance,
                                       float maxDistance);
};

}  // namespace lumbreck
