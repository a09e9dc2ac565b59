// The driver's cab of the player's train: lever, brake, speed multiplier, automatic stops, horn and engine sound.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Image;
class Scrollbar;
}  // namespace ui

class AudioSource;
class SplineController;
class TrainCollisionScript;
class TrainCarManager;
class TrainManager;

/// Sits beside the player's `TrainManager`. Speeds are in track units a second.
class TrainMove : public Component {
 public:
  static constexpr float EngineFadeSeconds = 0.6f;
  static constexpr float EngineMinPitch = 0.7f;
  static constexpr float EngineMaxPitch = 1.45f;
  static constexpr float EnginePitchPerSpeed = 0.0175f;
  static constexpr float EngineStartSpeed = 0.2f;
  static constexpr float EngineStopSpeed = 0.1f;

  /// Set when the controller starts.
  static inline Ref<TrainMove> _instance;
  /// Raised by every press of the horn.
  static inline PerRun<Event<>> HornSounded;

  void BrakesApply_Click();
  void BrakesApplyOFF_Click();
  /// Steps the multiplier of the acceleration through ×2, ×3 and ×1.
  void speedmulti();
  void speedzero();
  void Horn_Click();
  void Horn_UnClick() {}

  /// Locks the controls and rolls the train out from at least the top speed, with the emergency sound.
  void AutoStop();
  /// Locks the controls and rolls the train out quietly from the speed that it has.
  void AutoStop_other();
  /// Ends an automatic stop with the lever at idle.
  void Freetrain_Autostop();
  /// Ends an automatic stop and drives off in the top band.
  void AutoStart();

  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;

  /// The body controllers of the cars, front car first.
  std::vector<Ref<SplineController>> splineController;
  Ref<TrainManager> TrainManagerScript;
  /// The wheels of rig 0, rig 1, rig 2, and rigs 3 to 5.
  std::vector<Ref<SceneObject>> Wheels, TrainWheels2, TrainWheels3, TrainWheels4;
  /// The throttle lever, 0 to 1, and the bar that shows its band.
  Ref<ui::Scrollbar> ScrollbarSize;
  Ref<ui::Image> ImagFill;
  /// Divides every rate of acceleration and braking.
  float speedDelay = 2;
  bool ApplyBrakesBool = false;
  /// The engine's pitch before the time scale lowers it.
  float pitch = 0;
  Ref<AudioSource> TrainSound;
  /// The two faces of the brake button.
  Ref<SceneObject> BrakeOff, BrakeON;
  Ref<SceneObject> TrainIdleSound;
  /// The lever has left idle at least once.
  bool TrainIdleSoundBool = false;
  Ref<SceneObject> TrainBrakeSound;
  Ref<SceneObject> TrainHornSound;
  float speedxvalue = 1;
  float speedxRacingvalue = 0.5f;
  /// An automatic stop has locked the lever and the brake.
  bool LimitCrossBool = false;
  /// The trigger rules of rigs 0 to 5.
  Ref<TrainCollisionScript> TrainCollisionScriptScript, TrainCollisionScriptScript1, TrainCollisionScriptScript2,
      TrainCollisionScriptScript3, TrainCollisionScriptScript4, TrainCollisionScriptScript5;
  /// One of rigs 2 to 5 is moving.
  bool SteamEngineGoBool = false;
  bool RacingMode = false;
  /// The state of the multiplier.
  int counter = 1;
  /// An automatic stop is rolling the train out.
  bool stop = false;
  /// Frozen by an opening sequence: nothing but an automatic stop acts.
  bool trainstop = false;

  /// The fields above by rig, 0 to 5.
  /// The first running car that has a body, or empty.
  Ref<TrainCarManager> leadingCar() const;
  Ref<TrainCollisionScript>& rulesOfRig(int rig);
  std::vector<Ref<SceneObject>>& wheelsOfRig(int rig);

 private:
  void coast();
  void drive(SplineController& car, int rig);
  void brake(SplineController& car, int rig);
  void followLever(SplineController& car, int rig);
  void spinWheels(bool moving, int rig);
  void releaseAutomaticStop(float lever);
  void silenceBrakesAtRest();
  void mixEngineSound();

  bool engineRunning = false;
  float engineSpeed = 0;
  /// 0 is all idle sound, 1 all engine.
  float engineMix = 0;
  /// Negative until it has been read.
  float engineBaseVolume = -1;
  float idleBaseVolume = 1;
  Ref<AudioSource> idleSource;
};

}  // namespace lumbreck
