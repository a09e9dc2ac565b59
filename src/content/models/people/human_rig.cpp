/*
 * Builds a skeleton for each build and works out how strongly each vertex of a mesh modelled at
 * rest follows its joints. The trunk, legs and arms are weighted apart, then blended by smooth
 * steps on the vertex's position. The steps' heights are written to match the joints in
 * `makeSkeleton`, so the two must change together.
 */
#include "content/models/people/human_rig.h"

#include <algorithm>

namespace lumbreck {
namespace {

constexpr float kArmpitHeight = 1.26f;

// Joints must be pushed in the order of `HumanJoint`: five of the trunk, then seven right and
// seven left. `onSide` relies on it: the right upper arm is 5 and the left is 5 + 7 = 12.
Skeleton makeSkeleton(Build build) {
  Skeleton skeleton{{"Hips", Joint::kNoParent, {0, 0.95f, 0}},
                    {"Spine", kHips, {0, 1.06f, 0}},
                    {"Chest", kSpine, {0, 1.21f, 0}},
                    {"Neck", kChest, {0, 1.44f, -0.015f}},
                    {"Head", kNeck, {0, 1.53f, -0.01f}}};
  const Pose arm = restingArm(build);
  for (const float side : {1.f, -1.f}) {
    const auto add = [&](const char* name, int parent, Vec3 position) {
      skeleton.push_back({std::string(side > 0 ? "Right" : "Left") + name, parent, position * Vec3(side, 1, 1)});
    };
    add("UpperArm", kChest, arm.position);
    add("Forearm", onSide(kUpperArm, side), arm.at(kUp * -kUpperArmLength));
    add("Hand", onSide(kForearm, side), arm.at(kUp * -kArmLength));
    add("Thigh", kHips, {0.088f, 0.9f, 0});
    add("Shin", onSide(kThigh, side), {0.118f, 0.49f, 0});
    add("Foot", onSide(kShin, side), {0.148f, 0.08f, 0});
    add("Toes", onSide(kFoot, side), {0.148f, 0.02f, 0.115f});
  }
  return skeleton;
}

/// 0 well before `at` and 1 well after.
float past(float at, float softness, float value) { return smoothStep(at - softness, at + softness, value); }

Influences trunkAt(const Skeleton& skeleton, Vec3 point) {
  // The line between neck and head slopes down to the front, to pass under the chin.
  const float upTheNeck = point.y + 0.6f * point.z;
  // Going up the body, a joint takes over a share from those below it. The sloping line reaches y
  // = 1.495 at z = 0 but 1.435 at z = 0.1; the second factor keeps the head from pulling on the
  // chest below 1.41.
  Influences trunk(skeleton);
  trunk.take(kHips).take(kSpine, past(1.05f, 0.07f, point.y)).take(kChest, past(1.2f, 0.08f, point.y));
  return trunk.take(kNeck, past(1.46f, 0.025f, point.y))
      .take(kHead, past(1.495f, 0.025f, upTheNeck) * past(1.43f, 0.02f, point.y));
}

Influences legAt(const Skeleton& skeleton, Vec3 point, float side) {
  const float onFoot = 1 - past(0.1f, 0.035f, point.y);
  Influences leg(skeleton);
  leg.take(onSide(kThigh, side)).take(onSide(kShin, side), 1 - past(0.49f, 0.06f, point.y));
  return leg.take(onSide(kFoot, side), onFoot).take(onSide(kToes, side), onFoot * past(0.115f, 0.025f, point.z));
}

Influences armAt(const Skeleton& skeleton, float alongArm, float side) {
  Influences arm(skeleton);
  arm.take(onSide(kUpperArm, side)).take(onSide(kForearm, side), past(kUpperArmLength, 0.045f, alongArm));
  return arm.take(onSide(kHand, side), past(kArmLength, 0.02f, alongArm));
}

/// The arm begins at a line that runs down through the shoulder and then out through the gap below the armpit.
float armShare(Vec3 point, Vec3 shoulder) {
  // Below the armpit the border moves outward by 0.42 for each metre down: for a man at y = 1.06
  // it lies at 0.172 + 0.2 * 0.42 = 0.256. The last factor ends the arm's share at 1.5, so that
  // wide hair stays with the head.
  const float belowArmpit = std::max(0.f, kArmpitHeight - point.y);
  const float border = shoulder.x - 0.006f + belowArmpit * 0.42f;
  const float softness = lerp(0.012f, 0.06f, smoothStep(kArmpitHeight - 0.06f, kArmpitHeight + 0.1f, point.y));
  return past(border, softness, std::abs(point.x)) * (1 - past(1.48f, 0.02f, point.y));
}

}  // namespace

const Skeleton& humanSkeleton(Build build) {
  // Indexed by `Build`, so the order here must follow the enum. Both are made on the first call,
  // which the language guards between threads.
  static const Skeleton kSkeletons[] = {makeSkeleton(Build::Female), makeSkeleton(Build::Male)};
  return kSkeletons[static_cast<int>(build)];
}

Pose restingArm(Build build) {
  return {{build == Build::Male ? 0.178f : 0.152f, 1.368f, -0.012f}, axisAngle(kForward, kRestingArmDegrees)};
}

void bindToHumanSkeleton(MeshData& mesh, Build build, float legBlend) {
  const Skeleton& skeleton = humanSkeleton(build);
  const Pose arm = restingArm(build);
  mesh.bindPoses = bindPosesOf(skeleton);
  mesh.skin.clear();
  for (const Vertex& vertex : mesh.vertices) {
    const Vec3 point = vertex.position;
    // Folding x onto the right side lets one arm frame measure both arms: 0 at the shoulder, 0.27
    // at the elbow.
    const float alongArm = dot(arm.position - Vec3(std::abs(point.x), point.y, point.z), arm.up());
    const float crotchBlend = legBlend + 0.04f * past(0.84f, 0.06f, point.y);
    // Both legs pull equally at x = 0, and the blend widens toward the crotch.
    const Influences legs = legAt(skeleton, point, -1).take(legAt(skeleton, point, 1), past(0, crotchBlend, point.x));
    Influences all = trunkAt(skeleton, point).take(legs, 1 - past(0.88f, 0.1f, point.y));
    all.take(armAt(skeleton, alongArm, point.x), armShare(point, arm.position));
    mesh.skin.push_back(all.strongest());
  }
}

}  // namespace lumbreck
