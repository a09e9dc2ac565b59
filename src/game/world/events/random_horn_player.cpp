/*
 * Waking fills the list of horns from the folder; each enabling draws one, sounds it at volume
 * scale 5 and books the object's switch-off for the clip's length. A horn can also be played by
 * its index in that list.
 */
#include "game/world/events/random_horn_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kHornVolumeScale = 5;

}  // namespace

void RandomHornPlayer::onWake() {
  audioSource = object().get<AudioSource>();
  const auto clips = Resources::loadAll<AudioClip>(resourcesFolderName);
  // Whatever the list held before is replaced, even when the folder yields nothing.
  hornClips.assign(clips.begin(), clips.end());
  if (hornClips.empty()) {
    Log::warning("No AudioClips found in Resources/{} folder on: {}", resourcesFolderName, object().name());
  }
}

void RandomHornPlayer::onEnable() {
  // With an empty list no switch-off is booked either, so the object stays on.
  if (!hasClips()) return;
  const AudioClipPtr& horn = Random::shared().pick(hornClips);
  if (!horn) return;
  audioSource->clip = horn;
  audioSource->playOneShot(horn, kHornVolumeScale);
  invokeAfter(horn->length(), &RandomHornPlayer::switchOff);
}

void RandomHornPlayer::playhorn(int index) {
  // A bad index is ignored without a warning; only an empty list logs one.
  if (!hasClips() || index < 0 || index >= std::ssize(hornClips)) return;
  audioSource->clip = hornClips[index];
  audioSource->play();
}

bool RandomHornPlayer::hasClips() const {
  if (hornClips.empty()) Log::warning("No horn clips assigned in the inspector on: {}", object().name());
  return !hornClips.empty();
}

void RandomHornPlayer::switchOff() { object().setActive(false); }

}  // namespace lumbreck
