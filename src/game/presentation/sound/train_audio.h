// The player's train as it is heard: seven loops that follow its speed and surroundings, and the clicks and rattles.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "game/presentation/sound/train_mix.h"

namespace lumbreck {

class AudioSource;
class CameraControllerScript;
class Spline;
class SplineController;
class TrainMove;

/// Sits beside the `TrainMove`. Its loops belong to the train, so `TrainSfx::StopAllLoops` leaves them alone.
class TrainAudio final : public Component {
 public:
  static constexpr float RefSpeed = TrainMix::kTopSpeed;
  /// A stop is announced within the first distance, if the train has been beyond the second.
  static constexpr float AnnounceDistance = 200;
  static constexpr float FarDistance = 230;

  /// The one that started last.
  static inline Ref<TrainAudio> Instance;

  static void Attach(Ref<TrainMove> move);
  static void OnBrake(bool applied);
  /// Where the player's front car is; false, with zero, when there is none.
  static bool PlayerFront(Vec3& position);
  /// The lever's eleven notches, 0 to 10.
  static int Notch(float value);

  void OnThrottleChanged(float value);

  void onStart() override;
  void onFrame() override;

  Ref<TrainMove> move;
  Ref<SceneObject> loopRoot;
  /// Each is empty when its clip is missing.
  Ref<AudioSource> clack, motor, wind, squeal, tunnel, station, ambience;
  std::array<Ref<AudioSource>, 7> layers() const { return {clack, motor, wind, squeal, tunnel, station, ambience}; }

 private:
  struct CarOnSpline {
    Ref<SplineController> car;
    Ref<Spline> spline;
  };

  static void Set(Ref<AudioSource> source, LayerLevel level);
  Ref<AudioSource> MakeLoop(std::string_view name);
  Ref<SplineController> Front() const;
  bool CabView();
  bool isPowering() const;
  void CheckJunctions();
  Ref<Spline>& lastSplineOf(Ref<SplineController> car);
  void UpdateStop(float speed);
  void UpdateSqueal(Ref<SplineController> front, float speed, float dt);
  void UpdateTunnel(Ref<SplineController> front, float dt);
  void UpdateStation(Ref<SplineController> front, float speed, float dt);
  void scanForStops();
  void announceIfApproaching(Ref<SceneObject> stop, float distance, float speed);

  // Junctions and squeal count game time; the rest counts real time.
  std::vector<CarOnSpline> lastSpline;
  double lastJunctionTime = -10;
  float lastYaw = 0;
  /// Smoothed, in degrees a second.
  float yawRate = 0;
  bool haveYaw = false;
  bool wasMoving = false;
  float squealLevel = 0;
  float tunnelAmount = 0;
  double nextTunnelProbe = 0;
  bool underRoof = false;
  float stationAmount = 0;
  double nextStopScan = 0;
  std::vector<Ref<SceneObject>> stops, seenFar, announced;
  Ref<CameraControllerScript> cameraController;
  double nextCameraLookup = 0;
  int lastNotch = -1;
  double lastNotchTime = 0;
};

/// The first of `cars` that exists and is running.
Ref<SplineController> firstRunningCar(const std::vector<Ref<SplineController>>& cars);
/// Plays a clip of the sound service at a pitch up to `spread` off, so that repeats do not sound mechanical.
void playVaried(std::string_view name, float volume, float spread);

}  // namespace lumbreck
