// Lightning: a jagged bolt, a flickering flash, and the thunder that follows once its sound has had time to arrive.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace lumbreck {

class AudioSource;
class LineRenderer;
class Random;

/// Whatever is missing here is left out; the flash happens regardless.
struct LightningSettings {
  /// The bolt has as many points as this has.
  Ref<LineRenderer> boltRenderer;
  Ref<AudioSource> thunderSource;
  std::vector<AudioClipPtr> thunderClips;
};

class Lightning {
 public:
  static void prepareBolt(const LightningSettings& settings);

  /// Somewhere ahead of `viewer`.
  void strike(const Pose& viewer, const LightningSettings& settings, Random& random);
  void advance(float seconds, const LightningSettings& settings, Random& random);
  /// 0..1.
  float flash() const { return _flash; }

 private:
  enum class Stage { Idle, FirstFlash, Lull, AwaitingThunder };

  void advanceStage(const LightningSettings& settings, Random& random);

  Stage _strikeStage = Stage::Idle;
  float _flash = 0;
  float _strikeTime = 0;
  float _boltTimer = 0;
  float _thunderDelay = 0;
  float _thunderVolume = 1;
};

}  // namespace lumbreck
