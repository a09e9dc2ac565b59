// The form of the detailed female and male bodies at rest, as fields from which skin, hair and clothes are all made.
#pragma once

#include "content/modelling/field_mesh.h"
#include "content/models/people/human_rig.h"

namespace lumbreck {

/// How far from the body a surface lies, in metres; the skin has no ease at all.
struct Fit {
  float ease = 0;
  /// Added toward the hips, so that a top clears the trousers under it.
  float hemEase = 0;
  /// Cloth that hangs straight past the waist and across the chest, instead of following them.
  bool drapes = false;
  /// No sleeve or trouser leg is narrower than these.
  float sleeveRadius = 0;
  float legRadius = 0;
};

/// Everything but the head and hands.
float toBody(Vec3 point, Build build, const Fit& fit = {});
/// The head with its ears and neck, about `kHeadCenter` as the origin.
float toHead(Vec3 local, Build build);
/// The same without ears, neck or face: what hair lies on.
float toSkull(Vec3 local);
float toHand(Vec3 point, Build build);

/// In the head's space.
inline constexpr Vec3 kSkullCenter{0, 0.025f, -0.008f};
inline constexpr Vec3 kSkullRadii{0.097f, 0.106f, 0.11f};
inline constexpr Vec2 kEyeCenter{0.0405f, 0};
inline constexpr float kMouthHeight = -0.067f;
inline constexpr float kNoseHeight = -0.035f;

constexpr Vec3 mirroredRight(Vec3 point) { return {point.x < 0 ? -point.x : point.x, point.y, point.z}; }
/// How far down the arm a point lies from the shoulder.
float alongArm(Vec3 point, Build build);
/// Negative on the trunk's side of the gap between it and the arm.
float towardArm(Vec3 point, Build build);

}  // namespace lumbreck
