// The sparks and the noise of a crash, and the swap of a vehicle for its wreck.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

struct CrashEffect {
  /// Shows the sparks at `MetalEffectPos` and plays `MetalSound` on the audio source of `speaker`.
  void flash(const SceneObject& speaker) const;
  void showSparks(const Pose& pose) const;

  Template Metal_effectPrefab;
  Ref<SceneObject> MetalEffectPos;
  AudioClipPtr MetalSound;
};

/// Shows `wreck` where it is, free of the vehicle it rode on, and hides `vehicle`. Either may be empty.
void replaceWithWreck(Ref<SceneObject> vehicle, Ref<SceneObject> wreck);
/// Vibrates the device unless the player has switched that off.
void vibrateIfWanted();

}  // namespace lumbreck
