/*
 * Checks the sound preference and finds clips by name, then leaves the playing to one
 * TrainSfxHost. Clips are loaded on first use and kept, and failed names are kept too, so neither
 * is looked up in the resources again during a run. The host is created by the first call that has
 * something to play.
 */
#include "game/presentation/sound/train_sfx.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/presentation/sound/train_sfx_host.h"

namespace lumbreck {
namespace {

PerRun<std::map<std::string, AudioClipPtr, std::less<>>> clips;
PerRun<std::set<std::string, std::less<>>> missing;
Ref<TrainSfxHost> host;

AudioClipPtr clipIfSoundOn(std::string_view name) { return TrainSfx::SoundOn() ? TrainSfx::Clip(name) : nullptr; }

}  // namespace

bool TrainSfx::SoundOn() { return Prefs::getString("Sound Status", "True") == "True"; }

AudioClipPtr TrainSfx::Clip(std::string_view name) {
  // Known failures are turned away before the load, which is what limits the warning to one for
  // each name.
  if (name.empty() || missing->contains(name)) return nullptr;
  if (const auto cached = clips->find(name); cached != clips->end()) return cached->second;

  AudioClipPtr clip = Resources::load<AudioClip>("TrainSfx/" + std::string(name));
  if (clip) {
    clips->emplace(name, clip);
  } else {
    missing->emplace(name);
    Log::warning("TrainSfx: missing clip Resources/TrainSfx/{}", name);
  }
  return clip;
}

TrainSfxHost& TrainSfx::Host() {
  if (!host) host = SceneObject::create("TrainSfx").add<TrainSfxHost>();
  return *host;
}

void TrainSfx::Play(std::string_view name, float volume, float pitch, float delay, bool ignoreListenerVolume) {
  if (const AudioClipPtr clip = clipIfSoundOn(name)) {
    Host().PlayOneShot(clip, volume, pitch, delay, ignoreListenerVolume);
  }
}

void TrainSfx::SetLoop(std::string_view name, bool on, float volume, float pitch, float fadeSeconds) {
  // Switching a loop off must not create a host just to find nothing to fade.
  if (!on && !host) return;
  // With sound off, a request to start becomes a fade out of the loop if it is running. The clip
  // matters only when starting, because the host builds a new loop's source from it.
  const bool sounds = on && SoundOn();
  if (sounds && !Clip(name)) return;
  Host().SetLoop(name, sounds, volume, pitch, fadeSeconds, TrainSfxHost::kNoTimedStop);
}

void TrainSfx::LoopFor(std::string_view name, float seconds, float volume, float fadeSeconds) {
  // The time includes the fade in but not the fade out, which begins when the seconds are over.
  if (clipIfSoundOn(name)) Host().SetLoop(name, true, volume, 1, fadeSeconds, Time::realNow() + seconds);
}

void TrainSfx::StopAllLoops(float fadeSeconds) {
  if (host) host->StopAllLoops(fadeSeconds);
}

Ref<AudioSource> TrainSfx::Attach3DLoop(Ref<SceneObject> parent, std::string_view name, float minDistance,
                                        float maxDistance) {
  // The clip is looked up whether or not sound is on, so the caller gets a source either way; only
  // playing depends on the preference.
  const AudioClipPtr clip = Clip(name);
  if (!clip || !parent) return nullptr;
  AudioSource& source = addLoopSource(*parent, clip);
  source.spatialBlend = 1;
  source.falloff = Falloff::Linear;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  if (SoundOn()) source.play();
  return source;
}

}  // namespace lumbreck
