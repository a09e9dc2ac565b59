/*
 * Plays the film's sounds from a temporary object that carries its own listener and follows the
 * film's camera. The film's events start and stop the loops and one-shots, while the frame update
 * sets the volumes of the engine, boarding and cue sources. The temporary object doubles as the on
 * switch: without it the later events and the frame update do nothing. Begin and End are a pair,
 * the second giving back the listeners and mutes that the first took.
 */
#include "game/presentation/film/station_cutscene_audio.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/sound/train_sfx.h"

namespace lumbreck {
namespace {

using Cue = StationCutsceneAudio::Cue;

constexpr int kCueRate = 22050;
// Indexed by Cue, so the order must follow the enum. Boarding lasts two steps of 0.45 seconds,
// which lets it loop evenly.
constexpr float kCueSeconds[] = {0.9f, 2.3f, 0.7f};
constexpr int kCueSeed = 91;
constexpr float kEngineFadePerSecond = 0.5f;
constexpr float kBoardingShare = 0.25f;
constexpr float kStandingPitch = 0.8f;
constexpr float kRunningPitch = 1.05f;

float tone(float hertz, float t) { return std::sin(kTau * hertz * t); }

float cueSample(Cue kind, float t, float rumble) {
  if (kind == Cue::Boarding) {
    const float sinceStep = std::fmod(t, 0.45f);
    return std::exp(-42 * sinceStep) * 0.4f * (tone(110, sinceStep) + rumble);
  }
  if (kind == Cue::Doors) {
    // Two beeps, at 0 and 0.3 seconds, come before the rumble, which swells from 0.6, peaks at
    // 1.45 and dies away at 2.3.
    const float beep = t < 0.6f && std::fmod(t, 0.3f) < 0.13f ? 0.25f * tone(880, t) : 0;
    return std::sin(kPi * clamp01((t - 0.6f) / 1.7f)) * 0.6f * rumble + beep;
  }
  return 2 * std::exp(-8 * t) * (tone(660, t) + 0.4f * tone(990, t));
}

}  // namespace

AudioClipPtr StationCutsceneAudio::MakeCue(Cue kind) {
  const int number = static_cast<int>(kind);
  const float length = kCueSeconds[number];
  return std::make_shared<AudioClip>("Station cue " + std::to_string(number), kCueRate, length, [=] {
    // The seed is fixed for each kind, so a cue has the same samples each time.
    Random random(kCueSeed + number);
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(length * kCueRate)));
    float rumble = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
      const float t = static_cast<float>(index) / kCueRate;
      // Moving only part of the way to each random value smooths the noise into a rumble.
      rumble = lerp(rumble, random.range(-1, 1), 0.35f);
      // The ends fade over 0.01 and 0.03 seconds, so the clip does not click as it starts or
      // loops.
      samples[index] = cueSample(kind, t, rumble) * clamp01(std::min(t / 0.01f, (length - t) / 0.03f));
    }
    return samples;
  });
}

void StationCutsceneAudio::onEnable() {
  sequence = object().get<StationOpeningCutscene>();
  sequence->onStarted.subscribe(this, &StationCutsceneAudio::Begin);
  sequence->onBoarding.subscribe(this, &StationCutsceneAudio::Board);
  sequence->onDoorsClosed.subscribe(this, &StationCutsceneAudio::CloseDoors);
  sequence->onSignalGreen.subscribe(this, &StationCutsceneAudio::Green);
  sequence->onDeparture.subscribe(this, &StationCutsceneAudio::Depart);
  sequence->onArrival.subscribe(this, &StationCutsceneAudio::Arrive);
  for (Event<>* ending : sequence->endings()) ending->subscribe(this, &StationCutsceneAudio::End);
}

void StationCutsceneAudio::onDisable() {
  End();
  if (sequence) sequence->unsubscribeAll(*this);
}

AudioSource& StationCutsceneAudio::addSource(AudioClipPtr loop) {
  auto& source = audioRoot->add<AudioSource>(std::move(loop));
  source.loop = true;
  source.volume = 0;
  return source;
}

void StationCutsceneAudio::Begin() {
  End();
  if (!TrainSfx::SoundOn()) return;
  // Collected before the film's own listener is added, or that one would be among them.
  listeners.suspend(Scenes::findAll<AudioListener>(Include::Inactive));
  audioRoot = object().addChild("Station Cutscene Audio");
  audioRoot->add<AudioListener>();
  for (const Ref<AudioSource>& source : gameplaySources) {
    // Only sources that were not mute are noted, so End does not unmute one that was silent
    // before.
    if (source && !std::exchange(source->mute, true)) mutedSources.push_back(source);
  }
  idle = addSource(idleClip);
  running = addSource(runningClip);
  boarding = addSource(boardingClip ? boardingClip : MakeCue(Cue::Boarding));
  cues = addSource(nullptr);
  crowd = addSource(crowdClip);
  // The crowd's volume is set just here; the frame update leaves it alone.
  crowd->volume = crowdVolume * masterVolume;
  mix = engineMix = 0;
  moving = false;
  idle->play();
}

void StationCutsceneAudio::Board() {
  if (!audioRoot) return;
  boarding->play();
  crowd->play();
}

void StationCutsceneAudio::CloseDoors() {
  if (!audioRoot) return;
  boarding->stop();
  crowd->stop();
  cues->playOneShot(doorsClip ? doorsClip : MakeCue(Cue::Doors));
}

void StationCutsceneAudio::Green() {
  if (audioRoot) cues->playOneShot(greenSignalClip ? greenSignalClip : MakeCue(Cue::Signal));
}

void StationCutsceneAudio::Depart() {
  if (!audioRoot) return;
  moving = true;
  if (hornClip) cues->playOneShot(hornClip);
  running->play();
}

void StationCutsceneAudio::Arrive() {
  if (!audioRoot) return;
  moving = false;
  boarding->play();
}

void StationCutsceneAudio::onAfterFrame() {
  if (!audioRoot) return;
  if (!TrainSfx::SoundOn()) return End();
  if (const Ref<Camera> camera = sequence->OutputCamera()) audioRoot->setPose(camera->object().pose());
  if (sequence->CurrentShot() == StationOpeningCutscene::kHandOffCaption) {
    // Falling at this rate takes mix from full to zero in the length of the hand-over; the floor
    // of 0.1 avoids a division by zero.
    mix = moveTowards(mix, 0, Time::delta() * masterVolume / std::max(sequence->gameplayTransitionDuration, 0.1f));
  } else {
    mix = moveTowards(mix, masterVolume, Time::delta());
  }
  // A full change from idle to running takes two seconds. Halfway, with mix at 0.65, idle plays at
  // 0.0975 and running at 0.1625 by default.
  engineMix = moveTowards(engineMix, moving ? 1 : 0, kEngineFadePerSecond * Time::delta());
  idle->volume = (1 - engineMix) * idleVolume * mix;
  running->volume = engineMix * runningVolume * mix;
  running->pitch = lerp(kStandingPitch, kRunningPitch, engineMix);
  boarding->volume = kBoardingShare * mix;
  cues->volume = cueVolume * mix;
}

void StationCutsceneAudio::End() {
  // The root is cleared as it is taken, so a second End finds nothing to destroy.
  if (const Ref<SceneObject> root = std::exchange(audioRoot, nullptr)) {
    root->setActive(false);
    root->destroy();
  }
  listeners.restore();
  for (const Ref<AudioSource>& source : std::exchange(mutedSources, {})) {
    if (source) source->mute = false;
  }
}

}  // namespace lumbreck
