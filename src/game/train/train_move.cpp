/*
 * Turns the lever and the brake into speeds for the cars' body controllers and mixes the engine
 * and idle sounds to match. In a frame, an automatic stop first slows the cars, then the speeds
 * are mirrored into the consist, and then the brake or the lever changes them unless
 * `LimitCrossBool` locks both. `AutoStop` and `AutoStop_other` set that lock together with `stop`,
 * and `releaseAutomaticStop` clears the two. The sound is mixed after the frame from what
 * `onFrame` has noted.
 */
#include "game/train/train_move.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/presentation/hud/brake_skin.h"
#include "game/presentation/hud/speed_button_skin.h"
#include "game/presentation/hud/throttle_skin.h"
#include "game/presentation/sound/train_audio.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/aids/route_indicator.h"
#include "game/train/aids/stop_brake_assist.h"
#include "game/train/rules/train_collision_script.h"
#include "game/train/selected_train.h"
#include "game/train/speed_ladder.h"
#include "game/train/train_car_manager.h"
#include "game/train/train_manager.h"
#include "game/world/events/random_horn_player.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr float kDrivingDelay = 2;
// `speedDelay` is a divisor: a rate of 4 acts as 8 a second with this value and as 2 a second with
// `kDrivingDelay`.
constexpr float kBrakingDelay = 0.5f;
constexpr float kBrakeSoundSpeed = 0.1f;
constexpr float kWheelDegreesASecond = 500;
constexpr int kFirstRigWithSteamFlag = 2;

constexpr float kCoastingDeceleration = 2;
constexpr float kRolledOutSpeed = 1;
constexpr float kReleaseSeconds = 0.5f;
constexpr float kEmergencySoundSpeed = 3;
constexpr float kAutoStopSpeed = 20;
constexpr float kAutoStartLever = 0.8f;

constexpr int kMultiplierSteps = 3;
constexpr float kInaudibleMix = 0.001f;
constexpr float kPausedPitchShare = 0.6f;

/// A controller keeps the size of a negative speed, so a step past zero would bounce.
void slowDown(SplineController& car, float amount) { car.setSpeed(std::max(car.speed() - amount, 0.f)); }

}  // namespace

Ref<TrainCollisionScript>& TrainMove::rulesOfRig(int rig) {
  // Holds pointers to the members, so the returned reference outlives the array. `at` throws for a
  // rig outside 0 to 5.
  const std::array rules{&TrainCollisionScriptScript,  &TrainCollisionScriptScript1, &TrainCollisionScriptScript2,
                         &TrainCollisionScriptScript3, &TrainCollisionScriptScript4, &TrainCollisionScriptScript5};
  return *rules.at(rig);
}

std::vector<Ref<SceneObject>>& TrainMove::wheelsOfRig(int rig) {
  const std::array wheels{&Wheels, &TrainWheels2, &TrainWheels3, &TrainWheels4, &TrainWheels4, &TrainWheels4};
  return *wheels.at(rig);
}

Ref<TrainCarManager> TrainMove::leadingCar() const {
  if (!TrainManagerScript) return nullptr;
  for (const Ref<TrainCarManager>& car : TrainManagerScript->object().findAllInTree<TrainCarManager>()) {
    if (car->isRunning() && car->Waggon) return car;
  }
  return nullptr;
}

void TrainMove::onStart() {
  _instance = this;
  ThrottleSkin::Apply(this);
  BrakeSkin::Apply(this);
  StopBrakeAssist::Attach(this);
  RouteIndicator::Attach(this);
  TrainAudio::Attach(this);
  speedzero();
  TrainManagerScript->Speed = 0;
}

void TrainMove::onFrame() {
  if (stop) coast();
  if (trainstop) return;
  const int rig = selectedTrain();
  bool moving = false;
  for (const Ref<SplineController>& car : splineController) {
    TrainManagerScript->Speed = car->speed();
    engineSpeed = car->speed();
    // Two thresholds keep the engine from flickering: at 0.15 a running engine keeps running and a
    // stopped one stays stopped.
    engineRunning = engineSpeed > (engineRunning ? EngineStopSpeed : EngineStartSpeed);
    if (!LimitCrossBool) drive(*car, rig);
    moving = moving || car->speed() > 0;
  }
  // Once a frame, however many cars' controllers there are: the wheels are the rig's, not each car's.
  spinWheels(moving, rig);
}

void TrainMove::coast() {
  // From 20, the least speed that `AutoStop` leaves, it takes about 9.5 seconds to come down to
  // `kRolledOutSpeed`.
  for (const Ref<SplineController>& car : splineController) slowDown(*car, kCoastingDeceleration * Time::delta());
  if (TrainManagerScript->Speed <= kRolledOutSpeed) invokeAfter(kReleaseSeconds, &TrainMove::Freetrain_Autostop);
}

void TrainMove::drive(SplineController& car, int rig) {
  const TrainCollisionScript& rules = *rulesOfRig(rig);
  if (rules.TrainStopBool || rules.TrainStopBoolMulti) return;
  if (ApplyBrakesBool) {
    brake(car, rig);
  } else {
    followLever(car, rig);
  }
}

void TrainMove::brake(SplineController& car, int rig) {
  slowDown(car, Time::delta() * speedLadderOf(rig, RacingMode).brakeRate / speedDelay);
  TrainBrakeSound->setActive(car.speed() > kBrakeSoundSpeed);
}

void TrainMove::followLever(SplineController& car, int rig) {
  TrainBrakeSound->setActive(false);
  const float lever = ScrollbarSize->value();
  if (lever > 0) TrainIdleSoundBool = true;
  const std::optional<int> band = throttleBandOf(lever);
  // Without a band for this lever position, speed and bar both stay as they are and the train
  // rolls on.
  if (!band) return;

  const SpeedLadder& ladder = speedLadderOf(rig, RacingMode);
  const float rate = ((RacingMode ? speedxRacingvalue : speedxvalue) + ladder.extraRate) / speedDelay;
  ImagFill->fillAmount = static_cast<float>(*band) / kTopBand;
  car.setSpeed(ladder.nextSpeed(car.speed(), *band, rate * Time::delta()));
}

void TrainMove::spinWheels(bool moving, int rig) {
  // Set before the return, so that it also falls back to false at rest. Rigs 0 and 1 leave it
  // untouched.
  if (rig >= kFirstRigWithSteamFlag) SteamEngineGoBool = moving;
  if (!moving) return;
  // A frame of 0.02 s gives 10 degrees, whatever the speed of the train.
  const Quat turn = axisAngle(kRight, kWheelDegreesASecond * Time::delta());
  for (const Ref<SceneObject>& wheel : wheelsOfRig(rig)) wheel->setLocalRotation(wheel->localRotation() * turn);
}

void TrainMove::BrakesApply_Click() {
  if (!ApplyBrakesBool) TrainAudio::OnBrake(true);
  speedDelay = kBrakingDelay;
  ApplyBrakesBool = true;
  BrakeOff->setActive(false);
  BrakeON->setActive(true);
}

void TrainMove::BrakesApplyOFF_Click() {
  if (ApplyBrakesBool) TrainAudio::OnBrake(false);
  speedDelay = kDrivingDelay;
  ApplyBrakesBool = false;
  BrakeOff->setActive(true);
  BrakeON->setActive(false);
}

void TrainMove::speedmulti() {
  // From its start at 1 the counter goes to 2, 0 and 1 again while the multiplier becomes 2, 3 and
  // 1. A counter outside 0 to 2 changes nothing. The first press also brings the racing value,
  // which starts at 0.5, level with the other.
  if (counter < 0 || counter >= kMultiplierSteps) return;
  const int multiplier = counter + 1;
  speedxvalue = static_cast<float>(multiplier);
  speedxRacingvalue = speedxvalue;
  counter = multiplier % kMultiplierSteps;
  if (const Ref<speedmultiplier> button = speedmultiplier::_instance) {
    button->speedmultiBtn->sprite = std::array{button->x1, button->x2, button->x3}[multiplier - 1];
  }
}

void TrainMove::speedzero() {
  for (const Ref<SplineController>& car : splineController) car->setSpeed(0);
}

void TrainMove::Horn_Click() {
  (*HornSounded)();
  TrainHornSound->setActive(true);
  TrainHornSound->getOrAdd<RandomHornPlayer>();
}

void TrainMove::AutoStop() {
  const Ref<SplineController> front = splineController.empty() ? nullptr : splineController.front();
  // Comes before `stop` is set and before the speeds are raised: a repeated call stays silent, and
  // the speed tested is the one that the train really had.
  if (!stop && front && front->speed() > kEmergencySoundSpeed) TrainSfx::Play("emergency_brake", 0.6f);
  LimitCrossBool = true;
  stop = true;
  for (const Ref<SplineController>& car : splineController) car->setSpeed(std::max(car->speed(), kAutoStopSpeed));
  // The end of the stop is judged by this, before the next frame has mirrored it.
  if (front) TrainManagerScript->Speed = front->speed();
}

void TrainMove::AutoStop_other() {
  ImagFill->object().setActive(false);
  LimitCrossBool = true;
  stop = true;
}

void TrainMove::Freetrain_Autostop() { releaseAutomaticStop(0); }

void TrainMove::AutoStart() { releaseAutomaticStop(kAutoStartLever); }

void TrainMove::releaseAutomaticStop(float lever) {
  LimitCrossBool = false;
  stop = false;
  BrakesApplyOFF_Click();
  ScrollbarSize->setValue(lever);
  ImagFill->object().setActive(true);
}

void TrainMove::onAfterFrame() {
  silenceBrakesAtRest();
  if (TrainSound) mixEngineSound();
}

// `brake` and `followLever` look after this sound only while the driver has control. During an
// automatic stop neither runs, so a sound that was left on ends here once no car is faster than
// 0.1.
void TrainMove::silenceBrakesAtRest() {
  if (!TrainBrakeSound || !TrainBrakeSound->isActiveSelf()) return;
  const bool rolling = std::ranges::any_of(splineController, [](const Ref<SplineController>& car) {
    return car && car->isRunning() && car->speed() > kBrakeSoundSpeed;
  });
  if (!rolling) TrainBrakeSound->setActive(false);
}

void TrainMove::mixEngineSound() {
  // The volumes are read once, before the first mix overwrites them. A later reading would take a
  // faded volume for the full one.
  if (engineBaseVolume < 0) {
    engineBaseVolume = TrainSound->volume;
    if (TrainIdleSound) idleSource = TrainIdleSound->get<AudioSource>();
    if (idleSource) idleBaseVolume = idleSource->volume;
  }
  // Real time keeps the fade going while the game is paused. From one end to the other it takes
  // 0.6 seconds.
  engineMix = moveTowards(engineMix, engineRunning ? 1.f : 0.f, Time::realDelta() / EngineFadeSeconds);

  TrainSound->setEnabled(engineMix > kInaudibleMix);
  if (TrainSound->isRunning() && !TrainSound->isPlaying()) TrainSound->play();
  TrainSound->volume = engineMix * engineBaseVolume;
  // Speed 20 gives 0.35 + 0.7 = 1.05, and from about 43 on the upper limit holds. The next line
  // lowers only the source's pitch: with time stopped, 1.05 is played as 0.63.
  pitch = std::clamp(engineSpeed * EnginePitchPerSpeed + EngineMinPitch, EngineMinPitch, EngineMaxPitch);
  TrainSound->pitch = pitch * lerp(kPausedPitchShare, 1.f, Time::scale());

  setActiveIfSet(TrainIdleSound, TrainIdleSoundBool && engineMix < 1 - kInaudibleMix);
  if (idleSource) idleSource->volume = idleBaseVolume * (1 - engineMix);
}

}  // namespace lumbreck
