/*
 * Switches between dialogs by name, and fills the earned stars one by one at intervals of a tenth
 * of a second.
 */
#include "game/modes/tiles/dialogs.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/modes/tiles/sound_manager.h"

namespace lumbreck::tiles {
namespace {

constexpr float kStarSeconds = 0.1f;
constexpr std::array kStarSounds{&SoundManager::star1Sound, &SoundManager::star2Sound, &SoundManager::star3Sound};

}  // namespace

void GenericDialog::SetActiveDialog(std::string_view name) {
  object().forEachInTree(Include::Inactive, [name](SceneObject& dialog) {
    if (dialog.hasTag(kTag)) dialog.setActive(dialog.name() == name);
  });
}

// A count above three is cut to three; zero fills none.
void LevelCompletedDialog::ShowStars(int count) { startSequence(fill(std::min<int>(count, stars.size()))); }

Sequence LevelCompletedDialog::fill(int count) {
  for (int index = 0; index < count; ++index) {
    co_await seconds(kStarSeconds);
    // A star that was already filled makes no second sound.
    if (std::exchange(stars[index]->sprite, star) != star) SoundManager::PlaySound(kStarSounds[index]);
    emitters[index]->setActive(true);
  }
}

}  // namespace lumbreck::tiles
