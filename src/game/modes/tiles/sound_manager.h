// The tile puzzle's sounds and music, the button that switches them, and the holder that carries them between scenes.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lumbreck {
class AudioSource;
struct Sprite;
}  // namespace lumbreck

namespace lumbreck::tiles {

class SoundManager final : public Component {
 public:
  using Sound = Ref<AudioSource> SoundManager::*;

  static inline Ref<SoundManager> instance;

  /// Both do nothing without a manager or while the puzzle's sound is off. Music that is playing plays on.
  static void PlaySound(Sound sound);
  static void stopSound(Sound sound);

  Ref<AudioSource> moveTileSound;
  Ref<AudioSource> star1Sound;
  Ref<AudioSource> star2Sound;
  Ref<AudioSource> star3Sound;
  Ref<AudioSource> pathCompletedSound;
  Ref<AudioSource> hintSound;
  Ref<AudioSource> scoreSound;
  Ref<AudioSource> goalSound;
  Ref<AudioSource> music;

 private:
  void onWake() override;
};

/// Sits on the image that shows the setting.
class SoundButton final : public Component {
 public:
  void ToggleSoundButton();

  std::shared_ptr<Sprite> soundButtonEnabled;
  std::shared_ptr<Sprite> soundButtonDisabled;

 private:
  void onStart() override { showSetting(); }
  void showSetting();
};

/// Keeps its object through the puzzle's scenes; the main menu destroys it.
class Des2dObjjj final : public Component {
 public:
  static inline Ref<Des2dObjjj> _instance;

 private:
  void onWake() override;
};

}  // namespace lumbreck::tiles
