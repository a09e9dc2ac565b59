// The path of one foot under a body that moves at an even pace.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

struct Gait {
  /// Metres a second.
  float speed = 0;
  float cycleSeconds = 1;
  /// The share of the cycle that a foot spends on the ground.
  float stance = 0.6f;
  /// How high it is lifted in between, in metres.
  float lift = 0.08f;
};

struct Footfall {
  /// From where the foot is in the middle of its stance.
  Vec3 offset;
  /// Runs from 0 to 1 on the ground and then from 1 to 2 in the air.
  float progress = 0;

  bool isPlanted() const { return progress <= 1; }
};

/// The foot lands at phase 0, and while it is down it moves back exactly as fast as the body moves on.
inline Footfall footfallAt(const Gait& gait, float phase) {
  const float reach = gait.speed * gait.cycleSeconds * gait.stance / 2;
  const float time = wrap(phase, 1);
  if (time < gait.stance) return {kForward * lerp(reach, -reach, time / gait.stance), time / gait.stance};
  const float swing = fractionBetween(gait.stance, 1, time);
  const float height = gait.lift * std::sin(kPi * swing) * (1.35f - 0.7f * swing);
  // The foot trails on as it leaves the ground, and is already drawing back as it lands.
  const float overshoot = -0.16f * reach * std::sin(kTau * swing);
  return {{0, height, lerp(-reach, reach, smoothStep(swing)) + overshoot}, 1 + swing};
}

}  // namespace lumbreck
