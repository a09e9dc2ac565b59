/*
 * Turns the state of the player's train into loop levels each frame, and sounds one-shots when
 * something changes. onFrame takes the speed of the first running car, eases the squeal, tunnel
 * and station amounts toward their targets, passes them to TrainMix::of and writes the result to
 * the sources made in onStart. Brakes and the lever come in from outside the frame, the brakes
 * through the static Instance. With no running car the speed counts as 0, so the speed-driven
 * layers sink by themselves.
 */
#include "game/presentation/sound/train_audio.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/presentation/sound/train_sfx_host.h"
#include "game/train/train_move.h"
#include "kits/spline/spline.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

// Speeds are in track units a second.
constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;
constexpr float kLeverIdle = 0.01f;
constexpr float kTopNotch = 10;
constexpr float kNotchClickGapSeconds = 0.04f;
constexpr float kCameraLookupSeconds = 3;

constexpr float kRattleAboveSpeed = 0.5f;
constexpr float kRattleGapSeconds = 0.2f;
constexpr float kMovingAboveSpeed = 1.5f;
constexpr float kAtRestBelowSpeed = 0.05f;

/// A faster turn is a jump of the track, not a curve.
constexpr float kFastestTurn = 90;        // degrees a second
constexpr float kYawSmoothing = 4;        // a second
// Curvature is turn per unit travelled, not per second, so the same bend gives the same figure at
// different speeds.
constexpr float kSquealFromCurve = 0.3f;  // degrees a unit
constexpr float kFullSquealCurve = 0.8f;  // degrees a unit
constexpr float kSquealFromSpeed = 4;
constexpr float kFullSquealSpeed = 14;
constexpr float kSquealRate = 1.5f;       // a second
constexpr float kSquealWaverRate = 0.7f;  // a second

constexpr float kRoofProbeSeconds = 0.2f;
constexpr float kRoofProbeHeight = 4.5f;
constexpr float kRoofProbeLength = 14;
constexpr float kTunnelRate = 2;  // a second

constexpr float kStopScanSeconds = 1;
constexpr float kAnnounceAboveSpeed = 2;
constexpr float kFullStationDistance = 40;
constexpr float kNoStationDistance = 220;
constexpr float kStationRate = 0.5f;  // a second

bool holds(const std::vector<Ref<SceneObject>>& set, const Ref<SceneObject>& object) {
  return std::ranges::find(set, object) != set.end();
}

/// False when it was there already.
bool addTo(std::vector<Ref<SceneObject>>& set, const Ref<SceneObject>& object) {
  if (holds(set, object)) return false;
  set.push_back(object);
  return true;
}

}  // namespace

Ref<SplineController> firstRunningCar(const std::vector<Ref<SplineController>>& cars) {
  for (const Ref<SplineController>& car : cars) {
    if (car && car->isRunning()) return car;
  }
  return nullptr;
}

// A spread of 0.08 gives a pitch between 0.92 and 1.08.
void playVaried(std::string_view name, float volume, float spread) {
  TrainSfx::Play(name, volume, Random::shared().range(1 - spread, 1 + spread));
}

// Attaching again reuses the component and only sets the train anew.
void TrainAudio::Attach(Ref<TrainMove> move) {
  if (move) move->object().getOrAdd<TrainAudio>().move = move;
}

void TrainAudio::OnBrake(bool applied) {
  if (!Instance) return;
  if (applied) {
    TrainSfx::Play("brake_apply", 0.55f);
  } else {
    TrainSfx::Play("brake_release", 0.5f);
  }
}

bool TrainAudio::PlayerFront(Vec3& position) {
  const Ref<SplineController> front = Instance ? Instance->Front() : nullptr;
  // The position is written in both cases, so a caller never keeps an old one.
  position = front ? front->object().position() : Vec3();
  return static_cast<bool>(front);
}

// Halves go to the even notch: 0.25 gives 2.5 and so 2, 0.75 gives 7.5 and so 8. Values outside 0
// to 1 land on the end notches.
int TrainAudio::Notch(float value) { return roundHalfToEven(clamp01(value) * kTopNotch); }

void TrainAudio::OnThrottleChanged(float value) {
  const int notch = Notch(value);
  if (notch == lastNotch) return;
  // The notch is remembered even when its click is dropped for coming too soon. A quick pull
  // therefore loses clicks rather than sounding them late.
  lastNotch = notch;
  if (Time::realNow() - lastNotchTime < kNotchClickGapSeconds) return;
  lastNotchTime = Time::realNow();
  playVaried("throttle_notch", 0.4f, 0.05f);
}

void TrainAudio::onStart() {
  Instance = this;
  if (!move) move = object().get<TrainMove>();
  // This child must exist before the first MakeLoop, which adds its source to it.
  loopRoot = object().addChild("TrainAudioLoops");
  clack = MakeLoop("rail_clack_loop");
  motor = MakeLoop("motor_whine_loop");
  wind = MakeLoop("wind_loop");
  squeal = MakeLoop("wheel_squeal_loop");
  tunnel = MakeLoop("tunnel_rumble_loop");
  station = MakeLoop("station_ambience_loop");
  ambience = MakeLoop("ambience_outdoor_loop");
  if (move && move->ScrollbarSize) {
    // Taking the current notch before subscribing keeps a first small move within that notch from
    // clicking.
    lastNotch = Notch(move->ScrollbarSize->value());
    move->ScrollbarSize->onChanged.subscribe(this, &TrainAudio::OnThrottleChanged);
  }
}

void TrainAudio::onFrame() {
  if (!move) return;
  const Ref<SplineController> front = Front();
  const float speed = front ? front->speed() : 0;
  // The checks and updates run before the mix, which reads the levels they leave behind. Squeal is
  // given game time and stands still in a pause; tunnel and station are given real time and go on
  // fading.
  CheckJunctions();
  UpdateStop(speed);
  UpdateSqueal(front, speed, Time::delta());
  UpdateTunnel(front, Time::realDelta());
  UpdateStation(front, speed, Time::realDelta());

  // Walks slowly through smooth noise, so the squeal's pitch drifts instead of jumping. A noise
  // value of 0 becomes 0.5 below, the middle of the pitch range.
  const float waver = smoothNoise(Vec2(Time::now() * kSquealWaverRate, 0.3f));
  const TrainMix mix = TrainMix::of({.speed = speed,
                                     .timeScale = Time::scale(),
                                     .inCab = CabView(),
                                     .powering = isPowering(),
                                     .squeal = squealLevel,
                                     .squealWaver = fractionBetween(-1, 1, waver),
                                     .tunnel = tunnelAmount,
                                     .station = stationAmount});
  Set(clack, mix.clack);
  Set(motor, mix.motor);
  Set(wind, mix.wind);
  Set(squeal, mix.squeal);
  Set(tunnel, mix.tunnel);
  Set(station, mix.station);
  Set(ambience, mix.ambience);
}

void TrainAudio::Set(Ref<AudioSource> source, LayerLevel level) {
  if (!source) return;
  // The mix may go over 1: at top speed deep in a tunnel the clack comes to 0.7 * 1.5 = 1.05.
  source->volume = clamp01(level.volume);
  source->pitch = std::clamp(level.pitch, kLowestPitch, kHighestPitch);
}

// With sound off the source is still made and returned, only not started. It begins at volume 0
// and is raised by Set.
Ref<AudioSource> TrainAudio::MakeLoop(std::string_view name) {
  const AudioClipPtr clip = TrainSfx::Clip(name);
  if (!clip) return nullptr;
  AudioSource& source = addLoopSource(*loopRoot, clip);
  if (TrainSfx::SoundOn()) startLoop(source);
  return source;
}

Ref<SplineController> TrainAudio::Front() const { return move ? firstRunningCar(move->splineController) : nullptr; }

bool TrainAudio::CabView() {
  // Searching the scene is limited to once in 3 real seconds while no controller is found; a found
  // one is kept.
  if (!cameraController && Time::realNow() >= nextCameraLookup) {
    nextCameraLookup = Time::realNow() + kCameraLookupSeconds;
    cameraController = Scenes::find<CameraControllerScript>();
  }
  return cameraController && cameraController->CabinCameraObj && cameraController->CabinCameraObj->isActive();
}

// Needs `move`, which onFrame has checked. Applied brakes count as coasting whatever the lever
// says.
bool TrainAudio::isPowering() const {
  return move->ScrollbarSize && move->ScrollbarSize->value() > kLeverIdle && !move->ApplyBrakesBool;
}

void TrainAudio::CheckJunctions() {
  const Ref<SplineController> front = Front();
  for (const Ref<SplineController>& car : move->splineController) {
    if (!car || !car->isRunning()) continue;
    // The new track is stored before the speed and gap tests, so a crossing that makes no sound is
    // not reported again later. On a car's first visit the old track is empty, which counts as no
    // crossing.
    const Ref<Spline> before = std::exchange(lastSplineOf(car), car->spline());
    const bool crossedPoints = before && car->spline() && before != car->spline() && car->speed() > kRattleAboveSpeed;
    // The gap is shared by the whole train: cars that cross within 0.2 game seconds of a rattle
    // add none. A car behind the front one rattles at half volume.
    if (crossedPoints && Time::now() - lastJunctionTime > kRattleGapSeconds) {
      lastJunctionTime = Time::now();
      playVaried("junction_rattle", car == front ? 0.7f : 0.35f, 0.08f);
    }
  }
}

// The reference points into a vector that may move when a car is added, so use it before the next
// call.
Ref<Spline>& TrainAudio::lastSplineOf(Ref<SplineController> car) {
  const auto known = std::ranges::find(lastSpline, car, &CarOnSpline::car);
  return known != lastSpline.end() ? known->spline : lastSpline.emplace_back(CarOnSpline{car}).spline;
}

void TrainAudio::UpdateStop(float speed) {
  // The two thresholds lie apart so that jitter near a standstill cannot repeat the settling
  // sound. A train that only crept at 1 unit a second stops in silence; speeds between the two
  // leave the flag as it is.
  if (speed > kMovingAboveSpeed) {
    wasMoving = true;
  } else if (speed < kAtRestBelowSpeed && wasMoving) {
    wasMoving = false;
    TrainSfx::Play("stop_settle", 0.75f);
  }
}

void TrainAudio::UpdateSqueal(Ref<SplineController> front, float speed, float dt) {
  // In a pause no time passes, and the turn rate below divides by it.
  if (dt <= 0) return;
  float target = 0;
  if (front) {
    const float yaw = headingOf(front->object().forward());
    // The first heading has nothing to be compared with and is only stored.
    if (haveYaw) {
      const float rate = std::abs(angleDelta(lastYaw, yaw)) / dt;
      // The exponential makes the smoothing independent of the frame rate. A jump feeds in 0, so
      // it calms the rate instead of setting off a squeal.
      yawRate = lerp(yawRate, rate > kFastestTurn ? 0 : rate, 1 - std::exp(-kYawSmoothing * dt));
    }
    lastYaw = yaw;
    haveYaw = true;
    // Near a standstill the division would blow up a tiny turn, so the curve counts as 0 up to 1
    // unit a second.
    const float curve = speed > 1 ? yawRate / speed : 0;
    // At 20 units a second, a turn of 12 degrees a second is 0.6 degrees a unit. That is 0.6 of
    // the way from 0.3 to 0.8, and the speed factor is full, so the target is 0.6.
    target = fractionBetween(kSquealFromCurve, kFullSquealCurve, curve) *
             smoothStep(kSquealFromSpeed, kFullSquealSpeed, speed);
  }
  squealLevel = moveTowards(squealLevel, target, kSquealRate * dt);
}

// The ray is cast five times a second at most, and the fade uses the last answer on the frames
// between. Going from open air to full tunnel takes half a second.
void TrainAudio::UpdateTunnel(Ref<SplineController> front, float dt) {
  if (front && Time::realNow() >= nextTunnelProbe) {
    nextTunnelProbe = Time::realNow() + kRoofProbeSeconds;
    const Ray upward{front->object().position() + kUp * kRoofProbeHeight, kUp};
    // All hits are needed, not just the nearest, since the train's own parts may lie between the
    // car and the roof. The ray covers heights from 4.5 to 18.5 above the car.
    const auto hits = Physics::raycastAll(upward, kRoofProbeLength, {.layers = kTangibleLayers, .hitsTriggers = false});
    underRoof = std::ranges::any_of(hits, [&](const RayHit& hit) {
      const SceneObject& overhead = hit.collider->object();
      return !overhead.isWithin(object()) && !overhead.isWithin(front->object().root());
    });
  }
  tunnelAmount = moveTowards(tunnelAmount, underRoof ? 1 : 0, kTunnelRate * dt);
}

void TrainAudio::UpdateStation(Ref<SplineController> front, float speed, float dt) {
  if (Time::realNow() >= nextStopScan) scanForStops();
  // Without a front car or a stop this stays infinite, and the amount falls to 0.
  float nearest = kInfinity;
  for (const Ref<SceneObject>& stop : stops) {
    if (!front || !stop) continue;
    const float away = distance(front->object().position(), stop->position());
    nearest = std::min(nearest, away);
    announceIfApproaching(stop, away, speed);
  }
  // Full up to 40 units away, half at 130, gone from 220.
  const float amount = 1 - smoothStep(kFullStationDistance, kNoStationDistance, nearest);
  stationAmount = moveTowards(stationAmount, amount, kStationRate * dt);
}

// The list is rebuilt each real second. An entry may become empty before the next scan, which is
// why UpdateStation tests each one.
void TrainAudio::scanForStops() {
  nextStopScan = Time::realNow() + kStopScanSeconds;
  stops = Scenes::findAllWithTag("StopPoint");
  for (const Ref<SceneObject>& stop : Scenes::findAllWithTag("StopPointMulti")) stops.push_back(stop);
}

void TrainAudio::announceIfApproaching(Ref<SceneObject> stop, float distance, float speed) {
  if (distance > FarDistance) {
    addTo(seenFar, stop);
  } else if (speed > kAnnounceAboveSpeed && distance < AnnounceDistance && holds(seenFar, stop) &&
             addTo(announced, stop)) {
    TrainSfx::Play("station_announce", 0.5f);
  }
}

}  // namespace lumbreck
