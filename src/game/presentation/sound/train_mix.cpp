/*
 * Computes the volume and pitch of each layer from the given conditions alone, keeping no state
 * between calls. Layers are first mixed as heard outside; the cab factors then scale the finished
 * volumes, leaving pitch alone.
 */
#include "game/presentation/sound/train_mix.h"

#include "engine/core/maths.h"

namespace lumbreck {
namespace {

/// What each layer's volume is multiplied by inside the cab.
constexpr struct {
  float clack = 0.85f;
  float motor = 1.3f;
  float wind = 0.35f;
  float station = 0.6f;
  float ambience = 0.55f;
} kInCab;

constexpr float kMotorAudibleAbove = 0.2f;  // units a second
constexpr float kCoastingMotorShare = 0.4f;

// Under power the motor is heard even at rest. Coasting at 15 units a second it has 0.135 * 0.4 =
// 0.054, and in the cab 1.3 times that, about 0.07.
float motorShare(const TrainMix::Conditions& now) {
  if (now.powering) return 1;
  return now.speed > kMotorAudibleAbove ? kCoastingMotorShare : 0;
}

void hearFromCab(TrainMix& mix) {
  mix.clack.volume *= kInCab.clack;
  mix.motor.volume *= kInCab.motor;
  mix.wind.volume *= kInCab.wind;
  mix.station.volume *= kInCab.station;
  mix.ambience.volume *= kInCab.ambience;
}

}  // namespace

TrainMix TrainMix::of(const Conditions& now) {
  const float pace = clamp01(now.speed / kTopSpeed);
  const float slowMotion = slowMotionPitch(now.timeScale);
  // Used twice, as the rumble's own volume and as a boost to the clack. It is 0 up to 1 unit a
  // second, so a train standing in a tunnel makes no rumble.
  const float tunnelVolume = 0.5f * now.tunnel * smoothStep(1, 12, now.speed);
  TrainMix mix{
      .clack = {smoothStep(0.3f, 5, now.speed) * lerp(0.3f, 0.7f, pace) * (1 + tunnelVolume),
                railClackPitch(now.speed, now.timeScale)},
      .motor = {lerp(0.05f, 0.22f, pace) * motorShare(now), lerp(0.55f, 1.9f, pace) * slowMotion},
      .wind = {0.4f * smoothStep(8, kTopSpeed, now.speed) * (1 - 0.5f * now.tunnel),
               lerp(0.85f, 1.2f, pace) * slowMotion},
      .squeal = {0.3f * now.squeal, lerp(0.95f, 1.05f, now.squealWaver) * slowMotion},
      .tunnel = {tunnelVolume, lerp(0.8f, 1.2f, pace) * slowMotion},
      .station = {0.55f * now.station},
      .ambience = {0.22f * (1 - 0.7f * now.tunnel) * (1 - 0.6f * now.station)},
  };
  // Station and ambience kept the default pitch of 1 above, so slow motion does not lower them.
  if (now.inCab) hearFromCab(mix);
  return mix;
}

float slowMotionPitch(float timeScale) { return lerp(0.6f, 1.f, timeScale); }

float railClackPitch(float speed, float timeScale) {
  return lerp(0.55f, 1.6f, speed / TrainMix::kTopSpeed) * slowMotionPitch(timeScale);
}

}  // namespace lumbreck
