/*
 * Keeps the run's listeners, volume, pause, gate and device in one shared state, and drives all
 * sources from it. `advance` settles where the ears are and whether the gate is open, hands both
 * to every source, and then lets the device end its frame. Volume and pause are not passed along:
 * sources read them back through `Audio`.
 */
#include "engine/audio/audio.h"

#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

struct State {
  std::shared_ptr<AudioDevice> device;
  std::function<bool()> gate;
  /// In the order they were enabled.
  std::vector<Ref<AudioListener>> listeners;
  Pose ears;
  float volume = 1;
  bool paused = false;
  bool inBackground = false;
};

PerRun<State> state;

}  // namespace

void AudioListener::onEnable() { state->listeners.emplace_back(this); }

void AudioListener::onDisable() { std::erase(state->listeners, Ref<AudioListener>(this)); }

float Audio::listenerVolume() { return state->volume; }

void Audio::setListenerVolume(float volume) { state->volume = clamp01(volume); }

bool Audio::isListenerPaused() { return state->paused; }

void Audio::setListenerPaused(bool paused) { state->paused = paused; }

void Audio::setGate(std::function<bool()> isOpen) { state->gate = std::move(isOpen); }

void Audio::setDevice(std::shared_ptr<AudioDevice> device) { state->device = std::move(device); }

AudioDevice* Audio::device() { return state->device.get(); }

void Audio::advance(float realSeconds) {
  // With no listener enabled, `ears` keeps its last pose.
  if (!state->listeners.empty()) state->ears = state->listeners.back()->object().pose();
  // A missing gate counts as open, and the gate is not asked while in the background.
  const bool isGateOpen = !state->inBackground && (!state->gate || state->gate());
  for (const Ref<AudioSource>& source : Scenes::findAll<AudioSource>()) {
    source->advance(realSeconds, state->ears, isGateOpen);
  }
  // This comes after the sources, so that the device's frame includes what their voices have just
  // started, adjusted or released.
  if (state->device) state->device->endFrame(realSeconds);
}

void Audio::setInBackground(bool inBackground) {
  state->inBackground = inBackground;
  // No frame may follow for a long while, so the voices learn of it now.
  advance(0);
}

}  // namespace lumbreck
