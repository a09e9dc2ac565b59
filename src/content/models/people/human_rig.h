// The one skeleton of all people, and how their flesh and clothes hang on it.
#pragma once

#include "content/models/rigging/skeleton.h"

namespace lumbreck {

enum class Build { Female, Male };

/// Places in the skeleton. The limbs are the right ones; `onSide` finds the left.
enum HumanJoint { kHips, kSpine, kChest, kNeck, kHead, kUpperArm, kForearm, kHand, kThigh, kShin, kFoot, kToes };

/// `side` is 1 for the right and −1 for the left.
constexpr int onSide(HumanJoint limb, float side) { return side > 0 ? limb : limb + (kToes - kHead); }

/// At rest the arms are held this far out from the body, so that nothing modelled on them touches the trunk.
inline constexpr float kRestingArmDegrees = 35;
/// Between the eyes and between the ears.
inline constexpr Vec3 kHeadCenter{0, 1.615f, 0.005f};

const Skeleton& humanSkeleton(Build build);
/// The frame of the resting right arm: it starts at the shoulder and runs down its own −y, with +x facing outward.
Pose restingArm(Build build);
inline constexpr float kUpperArmLength = 0.27f;
inline constexpr float kArmLength = 0.51f;

/// How far from the middle cloth follows both legs, unless it is a skirt's.
inline constexpr float kDefaultLegBlend = 0.012f;

/// Binds a mesh modelled at rest. Weights depend on position alone, so layers of clothing move as the skin under them
/// does. `legBlend` is how far from the middle cloth still follows both legs: wide for a skirt.
void bindToHumanSkeleton(MeshData& mesh, Build build, float legBlend = kDefaultLegBlend);

}  // namespace lumbreck
