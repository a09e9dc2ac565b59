/*
 * Plays and stops the puzzle's sounds through one shared manager, and switches them by a stored
 * setting. Playing and stopping both ask audible for the source, so one test covers them. A second
 * manager or holder destroys its own object on waking, and the first stays in charge.
 */
#include "game/modes/tiles/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/modes/tiles/tile_progress.h"

namespace lumbreck::tiles {
namespace {

Ref<AudioSource> audible(SoundManager::Sound sound) {
  return SoundManager::instance && Prefs::soundEnabled() ? (*SoundManager::instance).*sound : nullptr;
}

}  // namespace

void SoundManager::onWake() {
  if (instance) return object().destroy();
  instance = this;
}

void SoundManager::PlaySound(Sound sound) {
  const Ref<AudioSource> source = audible(sound);
  if (source && !(sound == &SoundManager::music && source->isPlaying())) source->play();
}

void SoundManager::stopSound(Sound sound) {
  if (const Ref<AudioSource> source = audible(sound)) source->stop();
}

void SoundButton::ToggleSoundButton() {
  // Must come before the setting flips: once sound is off, stopSound does nothing and the music
  // would play on.
  SoundManager::stopSound(&SoundManager::music);
  Prefs::setSoundEnabled(!Prefs::soundEnabled());
  SoundManager::PlaySound(&SoundManager::music);
  showSetting();
}

void SoundButton::showSetting() {
  object().get<ui::Image>()->sprite = Prefs::soundEnabled() ? soundButtonEnabled : soundButtonDisabled;
}

void Des2dObjjj::onWake() {
  if (_instance) return object().destroy();
  _instance = this;
  Scenes::keepAcrossScenes(object());
}

}  // namespace lumbreck::tiles
