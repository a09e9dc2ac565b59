/*
 * Plays one-shots on shared or pooled sources and keeps one source for each named loop. SetLoop
 * and StopAllLoops only set targets and rates; onFrame then moves the volumes there in real time.
 * A loop that has faded out stays in the map, stopped, and is started again by the next SetLoop
 * for its name.
 */
#include "game/presentation/sound/train_sfx_host.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/sound/train_sfx.h"

namespace lumbreck {
namespace {

constexpr float kShortestFadeSeconds = 0.01f;
/// A fade's pace follows the level down to this, so that a fade out ends instead of tailing off for ever.
constexpr float kLowestFadePace = 0.05f;
constexpr float kSilentVolume = 0.001f;
constexpr float kLongLoopSeconds = 8;
constexpr float kLatestRandomStart = 0.8f;

// The floor keeps a fade of 0 seconds from dividing by zero; it becomes a very quick one.
float fadeRateOf(float fadeSeconds) { return 1 / std::max(fadeSeconds, kShortestFadeSeconds); }

void fadeOut(TrainSfxHost::Loop& loop, float fadeSeconds) {
  loop.target = 0;
  loop.fadeRate = fadeRateOf(fadeSeconds);
  // Clears a pending timed stop, which has no more to do once the fade out has begun.
  loop.stopAt = TrainSfxHost::kNoTimedStop;
}

void advanceFade(TrainSfxHost::Loop& loop) {
  if (loop.stopAt > 0 && Time::realNow() >= loop.stopAt) {
    loop.target = 0;
    loop.stopAt = TrainSfxHost::kNoTimedStop;
  }
  AudioSource& source = *loop.src;
  // A fade in from 0 to 0.6 over 0.25 seconds moves 0.6 * 4 = 2.4 a second and arrives on time. A
  // fade out slows as the volume falls, down to the lowest pace, so from a loud level it takes
  // longer than its nominal seconds.
  const float step = Time::realDelta() * loop.fadeRate * std::max({loop.target, source.volume, kLowestFadePace});
  source.volume = moveTowards(source.volume, loop.target, step);
  // Without a stop here a silent loop would go on playing.
  if (loop.target <= 0 && source.volume <= kSilentVolume && source.isPlaying()) source.stop();
}

}  // namespace

AudioSource& addLoopSource(SceneObject& object, AudioClipPtr clip) {
  AudioSource& source = object.add<AudioSource>(std::move(clip));
  source.loop = true;
  source.volume = 0;
  return source;
}

void startLoop(AudioSource& source) {
  if (source.clip && source.clip->length() > kLongLoopSeconds) {
    // A clip of 10 seconds starts somewhere in its first 8.
    source.setTime(Random::shared().range(0, kLatestRandomStart * source.clip->length()));
  }
  source.play();
}

void TrainSfxHost::onWake() {
  oneShot = NewSource();
  oneShotUi = NewSource();
  oneShotUi->ignoreListenerVolume = true;
  oneShotUi->ignoreListenerPause = true;
}

void TrainSfxHost::onFrame() {
  for (auto& [name, loop] : loops) advanceFade(loop);
}

void TrainSfxHost::PlayOneShot(const AudioClipPtr& clip, float volume, float pitch, float delay,
                               bool ignoreListenerVolume) {
  // Pitch belongs to a whole source, so only plain, immediate sounds share one; the others get a
  // source to themselves.
  if (delay <= 0 && nearlyEqual(pitch, 1)) {
    (ignoreListenerVolume ? oneShotUi : oneShot)->playOneShot(clip, volume);
    return;
  }
  // Pooled sources come back with their last settings, so all that can differ is set anew.
  AudioSource& source = idlePooledSource();
  source.clip = clip;
  source.volume = volume;
  source.pitch = pitch;
  source.ignoreListenerVolume = ignoreListenerVolume;
  source.ignoreListenerPause = ignoreListenerVolume;
  source.playAfter(delay);
}

void TrainSfxHost::SetLoop(std::string_view name, bool on, float volume, float pitch, float fade, double stopAt) {
  auto found = loops.find(name);
  if (!on) {
    if (found != loops.end()) fadeOut(found->second, fade);
    return;
  }
  // A new source is silent, so the loop fades in from 0.
  if (found == loops.end()) found = loops.emplace(name, Loop{addLoopSource(object(), TrainSfx::Clip(name))}).first;

  Loop& loop = found->second;
  loop.target = volume;
  loop.fadeRate = fadeRateOf(fade);
  loop.stopAt = stopAt;
  loop.src->pitch = pitch;
  // A loop still playing is not restarted: it fades from its present volume, while the pitch
  // changes at once.
  if (!loop.src->isPlaying()) startLoop(*loop.src);
}

void TrainSfxHost::StopAllLoops(float fade) {
  for (auto& [name, loop] : loops) fadeOut(loop, fade);
}

AudioSource& TrainSfxHost::NewSource() { return object().add<AudioSource>(); }

// The pool grows only when all its sources are busy, and it does not shrink.
AudioSource& TrainSfxHost::idlePooledSource() {
  for (const Ref<AudioSource>& source : delayed) {
    if (!source->isPlaying()) return *source;
  }
  return *delayed.emplace_back(NewSource());
}

}  // namespace lumbreck
