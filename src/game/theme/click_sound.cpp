/*
 * Plays interface clips through one audio source, made on first use and shared by all callers, and
 * subscribes a click to whichever of a button or toggle the object carries.
 */
#include "game/theme/click_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"

namespace lumbreck::theme {
namespace {

constexpr std::string_view kClickPath = "Interface/click";
constexpr float kClickVolume = 0.8f;

AudioSource& sharedSource() {
  static Ref<AudioSource> source;
  // A `Ref` tests false once its target is gone, so a destroyed source is made again.
  if (!source) {
    SceneObject& object = SceneObject::create("InterfaceSounds");
    Scenes::keepAcrossScenes(object);
    source = object.add<AudioSource>();
    source->ignoreListenerVolume = true;
    source->ignoreListenerPause = true;
  }
  return *source;
}

}  // namespace

void playInterfaceSound(std::string_view path, float volume) {
  // The clip is loaded first, so a missing one creates no source.
  if (const AudioClipPtr clip = Resources::load<AudioClip>(path)) sharedSource().playOneShot(clip, volume);
}

void ClickSound::onStart() {
  if (const Ref<ui::Button> button = object().get<ui::Button>()) button->onClick.subscribe(this, &ClickSound::play);
  if (const Ref<ui::Toggle> toggle = object().get<ui::Toggle>()) toggle->onChanged.subscribe(this, &ClickSound::play);
}

void ClickSound::play() { playInterfaceSound(kClickPath, kClickVolume); }

}  // namespace lumbreck::theme
