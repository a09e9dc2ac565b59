/*
 * Gives a train a rolling sound that follows its speed and a horn for the approaching player. The
 * first car present in the controller list is the lead, which carries the loop and is the point
 * distances are measured from. Without such a car, onFrame does nothing.
 */
#include "game/presentation/sound/ai_train_audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/sound/train_audio.h"
#include "game/presentation/sound/train_sfx.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kFullRumbleDistance = 10;
constexpr float kNoRumbleDistance = 160;
constexpr float kRumbleVolume = 0.9f;
constexpr float kHornVolume = 0.8f;
// In track units a second.
constexpr float kRumbleFromSpeed = 0.5f;
constexpr float kFullRumbleSpeed = 6;
constexpr float kHornAboveSpeed = 3;

PerRun<std::vector<AudioClipPtr>> horns;

}  // namespace

void AiTrainAudio::Attach(Ref<Component> owner, const std::vector<Ref<SplineController>>& controllers) {
  if (owner && !owner->object().get<AiTrainAudio>()) owner->object().add<AiTrainAudio>(controllers);
}

void AiTrainAudio::PlayHorn(Vec3 position) {
  if (!TrainSfx::SoundOn()) return;
  // The clips are loaded at the first horn and then kept in the shared list.
  if (horns->empty()) horns = Resources::loadAll<AudioClip>("Horns");
  if (!horns->empty()) AudioSource::playAt(Random::shared().pick(*horns), position, kHornVolume);
}

void AiTrainAudio::onStart() {
  const auto first = std::ranges::find_if(ctrls, [](const auto& car) { return static_cast<bool>(car); });
  if (first == ctrls.end()) return;
  lead = *first;
  rumble = TrainSfx::Attach3DLoop(lead->object(), "rail_clack_loop", kFullRumbleDistance, kNoRumbleDistance);
  // A train may wait hidden for its cue, or be hidden and shown again.
  if (rumble) rumble->playOnEnable = TrainSfx::SoundOn();
}

void AiTrainAudio::onFrame() {
  if (!lead) return;
  const float speed = lead->speed();
  if (rumble) {
    // Silent up to speed 0.5, half of the full volume, 0.45, at 3.25, and 0.9 from 6 on.
    rumble->volume = kRumbleVolume * smoothStep(kRumbleFromSpeed, kFullRumbleSpeed, speed);
    rumble->pitch = railClackPitch(speed, Time::scale());
  }
  greetPlayer(speed);
}

void AiTrainAudio::greetPlayer(float speed) {
  Vec3 player;
  if (!TrainAudio::PlayerFront(player)) return;
  const SceneObject& car = lead->object();
  const float away = distance(player, car.position());
  // One horn per approach: the flag clears again beyond HornResetDistance, so a player hovering
  // around HornDistance does not set it off repeatedly. A slow or hidden train leaves the flag
  // unset and can still sound later.
  if (away > HornResetDistance) {
    horned = false;
  } else if (speed > kHornAboveSpeed && away < HornDistance && !horned && car.isActive()) {
    horned = true;
    PlayHorn(car.position());
  }
}

}  // namespace lumbreck
