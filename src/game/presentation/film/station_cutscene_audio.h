// The sound of the film on the same object, heard from its camera in place of the train's own.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/presentation/film/suspension.h"

namespace lumbreck {

class AudioSource;
class StationOpeningCutscene;

class StationCutsceneAudio final : public Component {
 public:
  enum class Cue { Boarding, Doors, Signal };

  /// What stands in for a boarding, door or signal clip that the level does not give.
  static AudioClipPtr MakeCue(Cue kind);

  AudioClipPtr idleClip;
  AudioClipPtr runningClip;
  AudioClipPtr hornClip;
  AudioClipPtr boardingClip;
  AudioClipPtr doorsClip;
  AudioClipPtr greenSignalClip;
  AudioClipPtr crowdClip;
  float crowdVolume = 0.28f;
  float masterVolume = 0.65f;
  float idleVolume = 0.3f;
  float runningVolume = 0.5f;
  float cueVolume = 0.45f;
  /// Muted while the film plays.
  std::vector<Ref<AudioSource>> gameplaySources;

 private:
  void onEnable() override;
  void onAfterFrame() override;
  void onDisable() override;

  void Begin();
  void Board();
  void CloseDoors();
  void Green();
  void Depart();
  void Arrive();
  void End();
  AudioSource& addSource(AudioClipPtr loop);

  Ref<StationOpeningCutscene> sequence;
  /// There is one exactly while the film's sound is on.
  Ref<SceneObject> audioRoot;
  Ref<AudioSource> idle;
  Ref<AudioSource> running;
  Ref<AudioSource> boarding;
  Ref<AudioSource> cues;
  Ref<AudioSource> crowd;
  Suspension listeners;
  /// Those that were not mute before.
  std::vector<Ref<AudioSource>> mutedSources;
  bool moving = false;
  float mix = 0;
  float engineMix = 0;
};

}  // namespace lumbreck
