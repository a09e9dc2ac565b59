/*
 * Plays the herd encounter as phases that `StepEncounter` advances from `onAfterFrame`. It first
 * measures the train by its front axle, then updates the current phase, and then lets hooves,
 * ground and slow motion follow. During the crossing, `onFrame` holds the train to its brake cap.
 * The end of the mission and a disable both lead to `cleanUp`, which gives back time, camera and
 * colliders.
 */
#include "game/missions/wildlife/career07_wildlife_encounter.h"

#include <algorithm>

#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/missions/game_master.h"
#include "game/missions/wildlife/crossing_shot.h"
#include "game/missions/wildlife/encounter_overlay.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr float kShortestWheelbase = 0.1f;
constexpr float kSpeedFollowShare = 0.25f;

constexpr float kHoovesHeardWithin = 120;
constexpr float kFaintestHooves = 0.01f;
constexpr float kHoovesVolume = 0.8f;
constexpr float kLowestHoovesPitch = 0.6f;

Ref<ui::Box> findHornButton() {
  for (const Ref<ui::Button>& button : Scenes::findAll<ui::Button>(Include::Inactive)) {
    if (button->object().name() == "HornBtn") return button->box();
  }
  return {};
}

}  // namespace

// Animals beyond `kLargestHerd` get no `HerdAnimal`, and one without a dust entry gets null. The
// first animal's body is the measure for the whole formation.
void Career07WildlifeEncounter::onWake() {
  for (std::size_t index = 0; index < std::min<std::size_t>(animals.size(), HerdFormation::kLargestHerd); ++index) {
    herd_.emplace_back(animals[index], index < runningDust.size() ? runningDust[index] : nullptr, runClip);
  }
  const Vec3 body = herd_.empty() ? Vec3() : herd_.front().BodySize();
  formation_.flankWidth = flankWidth;
  formation_.fitBody(body.z, body.x);
  showHerd(false);
  StopDust();
}

void Career07WildlifeEncounter::onEnable() {
  TrainMove::HornSounded->subscribe(this, &Career07WildlifeEncounter::OnHorn);
}

void Career07WildlifeEncounter::onDisable() {
  TrainMove::HornSounded->unsubscribe(this, &Career07WildlifeEncounter::OnHorn);
  // Without this, switching the component off midway would leave the game in slow motion or on the
  // shot's camera.
  cleanUp();
}

void Career07WildlifeEncounter::onFrame() {
  // The cap holds until the outcome is decided; a paused frame brakes nothing.
  if (phase_ == Phase::Crossing && !resolvedRealTime && Time::scale() > 0) ApplyBrakeCap(Time::delta());
}

void Career07WildlifeEncounter::onAfterFrame() {
  // Comes first because it may finish the encounter and clear `overlay_` and `shot_`, which are
  // tested below.
  StepEncounter();
  const bool running = Time::scale() > 0;
  if (overlay_ && (running || phase_ == Phase::Danger)) {
    overlay_->UpdatePresentation(phase_ == Phase::Danger, slowMotion_.isActive() || shot_);
  }
  if (shot_ && running) updateShot();
}

void Career07WildlifeEncounter::enter(Phase phase) {
  phase_ = phase;
  phaseTime = 0;
  phaseRealTime_ = 0;
}

void Career07WildlifeEncounter::StepEncounter() {
  if (phase_ == Phase::Complete || !ResolveTrain()) return;
  TrackTrain();
  // Tested before the pause check, so that a mission that ends while time stands still is wound up
  // at once.
  if (isUnderWay() && MissionEnded()) return Finish();
  if (Time::scale() <= 0) return;

  phaseTime += Time::delta();
  phaseRealTime_ += Time::realDelta();
  switch (phase_) {
    case Phase::Waiting: UpdateWaiting(); break;
    case Phase::Flanking: UpdateFlanking(); break;
    case Phase::Approaching: UpdateApproaching(); break;
    case Phase::Danger: UpdateDanger(); break;
    case Phase::Crossing: UpdateCrossing(); break;
    case Phase::Scattering: UpdateScattering(); break;
    case Phase::Complete: break;
  }
  // The phase update may just have completed the encounter, or the herd may still be waiting.
  if (!isUnderWay()) return;
  UpdateHooves();
  for (HerdAnimal& animal : herd_) animal.followGround();
  slowMotion_.UpdateTimeEase();
}

bool Career07WildlifeEncounter::ResolveTrain() {
  if (!movement) movement = Scenes::find<TrainMove>();
  if (!master) master = GameMaster::_instance;
  // Once bound, the train is looked up again only if its car goes away or is switched off.
  if (waggon && frontAxis && waggon->isActive()) return true;

  const Ref<TrainCarManager> car = movement ? movement->leadingCar() : nullptr;
  if (!car || !car->FrontAxis) return false;
  waggon = car->Waggon->object();
  frontAxis = car->FrontAxis->object();
  // Starts the measurement here, so that the first speed sample is not a leap from an old
  // position.
  lastFront = frontAxis->position();
  // Assigned afresh, so that binding again does not pile up entries.
  probe_.ignored = animals;
  probe_.ignored.emplace_back(movement->TrainManagerScript->object());
  return true;
}

void Career07WildlifeEncounter::TrackTrain() {
  const Vec3 front = frontAxis->position();
  const Vec3 ahead = flattened(front - waggon->position());
  // With the axle almost above the car's origin there is no usable direction, and the last one
  // stays.
  if (length(ahead) > kShortestWheelbase) train_.forward = directionOf(ahead);
  if (Time::delta() > 0) {
    // Takes a quarter of the difference each frame, which smooths jitter: from 0 toward a steady
    // 20 it reads 5, then 8.75. A paused frame is skipped, as it would divide by zero.
    trainSpeed = lerp(trainSpeed, length(flattened(front - lastFront)) / Time::delta(), kSpeedFollowShare);
  }
  lastFront = front;
  train_.front = front + train_.forward * noseLength;
  probe_.railHeight = front.y;
}

bool Career07WildlifeEncounter::MissionEnded() const {
  if (movement && !movement->isRunning()) return true;
  const Ref<TrainCollisionScript> rules = master ? master->GetActiveTrainCollisionScript() : nullptr;
  // With no active rules the mission counts as still going on.
  return rules && (rules->hasFailed() || rules->MissionCompleteBool);
}

void Career07WildlifeEncounter::Finish() {
  TrainSfx::SetLoop("heartbeat_loop", false);
  TrainSfx::SetLoop("hooves_loop", false);
  showHerd(false);
  cleanUp();
  enter(Phase::Complete);
}

void Career07WildlifeEncounter::cleanUp() {
  StopDust();
  slowMotion_.RestoreTime();
  if (overlay_) overlay_->object().destroy();
  if (shot_) shot_->EndCutsceneCamera();
  // Emptied so that a second call, such as a disable after `Finish`, finds nothing left to end.
  overlay_ = {};
  shot_ = {};
  for (HerdAnimal& animal : herd_) animal.RestoreColliders();
}

void Career07WildlifeEncounter::BuildPresentation() {
  if (!hornButton) hornButton = findHornButton();
  if (!overlay_) overlay_ = EncounterOverlay::BuildPresentation(movement, hornButton, letterbox);
}

void Career07WildlifeEncounter::PlayRun(float pace) {
  for (HerdAnimal& animal : herd_) animal.PlayRun(animalSpeedMultiplier * runClipSpeed * pace, trainSpeed);
}

void Career07WildlifeEncounter::UpdateHooves() const {
  float near = 0;
  for (const HerdAnimal& animal : herd_) {
    // Fades in a straight line with the nearest shown animal: 60 metres away gives 0.5 and so a
    // volume of 0.4, and from 120 metres on it is 0.
    if (animal.isShown()) near = std::max(near, 1 - distance(animal.position(), train_.front) / kHoovesHeardWithin);
  }
  // Slow motion deepens the sound: a time scale of 0.35 gives a pitch of 0.74.
  const float pitch = lerp(kLowestHoovesPitch, 1.f, Time::scale());
  TrainSfx::SetLoop("hooves_loop", near > kFaintestHooves, near * kHoovesVolume, pitch);
}

void Career07WildlifeEncounter::showHerd(bool shown) const {
  // Goes through `animals` rather than `herd_`, so that those beyond the largest herd are switched
  // too.
  for (const Ref<SceneObject>& animal : animals) setActiveIfSet(animal, shown);
}

void Career07WildlifeEncounter::StopDust() const {
  for (const Ref<ParticleSystem>& dust : runningDust) {
    if (!dust) continue;
    dust->stop();
    dust->clear();
  }
}

}  // namespace lumbreck
