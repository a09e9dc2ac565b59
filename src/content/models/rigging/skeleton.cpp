/*
 * Turns a list of joints into bones, vertex weights and postures. A posture stores one rotation
 * for each joint, relative to its parent, and works out places by walking up to the root; limbs,
 * statues and clips all build on that. Joint indices tie the parts together: bones, weights, bind
 * poses and rotations share the skeleton's order, so a skinned mesh has to be used with the order
 * it was weighted for.
 */
#include "content/models/rigging/skeleton.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderers/skinned_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

/// A limb that is quite straight has no direction to bend in.
constexpr float kFullestStretch = 0.999f;

Vec3 offsetFromParent(const Skeleton& skeleton, const Joint& joint) {
  return joint.parent == Joint::kNoParent ? joint.position : joint.position - skeleton[joint.parent].position;
}

// Undoes the rest frame and then applies the wanted one, which carries the rest direction onto
// `direction`. Equal frames give no turn at all.
Quat boneRotation(Vec3 restDirection, Vec3 restHinge, Vec3 direction, Vec3 hinge) {
  return lookRotation(direction, hinge) * inverted(lookRotation(restDirection, restHinge));
}

}  // namespace

std::vector<Mat4> bindPosesOf(const Skeleton& skeleton) {
  std::vector<Mat4> poses;
  // As no joint is turned at rest, moving by minus its position is the whole inverse of its rest
  // pose.
  for (const Joint& joint : skeleton) poses.push_back(composeMatrix(-joint.position));
  return poses;
}

std::vector<Ref<SceneObject>> addBones(SceneObject& parent, const Skeleton& skeleton) {
  std::vector<Ref<SceneObject>> bones;
  for (const Joint& joint : skeleton) {
    SceneObject& above = joint.parent == Joint::kNoParent ? parent : *bones[joint.parent];
    bones.emplace_back(above.addChild(joint.name, offsetFromParent(skeleton, joint)));
  }
  return bones;
}

void addSkinnedMesh(SceneObject& figure, const Skeleton& skeleton, std::shared_ptr<Mesh> mesh, float visibleDistance) {
  SkinnedRenderer& renderer = figure.add<SkinnedRenderer>(std::move(mesh));
  renderer.bones = addBones(figure, skeleton);
  renderer.rootBone = renderer.bones.front();
  renderer.lods = {{visibleDistance, nullptr}};
}

Influences& Influences::take(int bone, float share) {
  // Shrinking the others first keeps a total of 1: take(0), take(1, 0.3) and take(2, 0.5) leave
  // 0.35, 0.15 and 0.5.
  for (float& weight : weights_) weight *= 1 - share;
  weights_[bone] += share;
  return *this;
}

Influences& Influences::take(const Influences& others, float share) {
  for (std::size_t bone = 0; bone < weights_.size(); ++bone) {
    weights_[bone] = lerp(weights_[bone], others.weights_[bone], share);
  }
  return *this;
}

SkinWeights Influences::strongest() const {
  SkinWeights skin;
  std::vector<float> left = weights_;
  float total = 0;
  for (int slot = 0; slot < Vec4::length(); ++slot) {
    const auto largest = std::ranges::max_element(left);
    skin.bones[slot] = static_cast<std::uint8_t>(largest - left.begin());
    // Zeroing the pick lets the next search find the runner-up. Of 0.4, 0.3, 0.1, 0.1 and 0.1 four
    // are kept, and dividing by their total of 0.9 makes up for the fifth. Some share must have
    // been taken before, or that total is zero.
    skin.weights[slot] = std::exchange(*largest, 0.f);
    total += skin.weights[slot];
  }
  skin.weights /= total;
  return skin;
}

void Posture::orient(int joint, Quat rotation) {
  const int parent = (*skeleton_)[joint].parent;
  // Uses the parent's pose as it stands now, so ancestors have to be set first; turning one later
  // carries this joint along.
  rotations_[joint] = parent == Joint::kNoParent ? rotation : inverted(poseOf(parent).rotation) * rotation;
}

void Posture::reach(int end, Vec3 target, Vec3 bend, Vec3 restBend) {
  const Skeleton& joints = *skeleton_;
  const int middle = joints[end].parent;
  const int start = joints[middle].parent;
  const Vec3 upperRest = joints[middle].position - joints[start].position;
  const Vec3 lowerRest = joints[end].position - joints[middle].position;
  const float upper = length(upperRest);
  const float lower = length(lowerRest);

  const Vec3 toTarget = target - poseOf(start).position;
  const Vec3 along = directionOf(toTarget);
  const float span = std::min(length(toTarget), (upper + lower) * kFullestStretch);
  // By the law of cosines, two bones of 0.5 and a span of 0.8 put the middle joint 0.4 along the
  // line to the target and 0.3 aside. The maximum keeps the root real when the target is too near
  // for unequal bones. The target must not lie on the start joint, since `span` divides.
  const float middleAlong = (square(span) + square(upper) - square(lower)) / (2 * span);
  const float middleAside = std::sqrt(std::max(0.f, square(upper) - square(middleAlong)));
  const Vec3 hinge = directionOf(cross(along, bend));
  const Vec3 toMiddle = along * middleAlong + cross(hinge, along) * middleAside;

  const Vec3 restHinge = cross(upperRest + lowerRest, restBend);
  // The start goes first, because the middle's rotation is worked out against its parent's new
  // pose.
  orient(start, boneRotation(upperRest, restHinge, toMiddle, hinge));
  orient(middle, boneRotation(lowerRest, restHinge, along * span - toMiddle, hinge));
}

Pose Posture::poseOf(int index) const {
  const Joint& joint = (*skeleton_)[index];
  if (joint.parent == Joint::kNoParent) return {joint.position + rootOffset_, rotations_[index]};
  const Pose parent = poseOf(joint.parent);
  return {parent.at(offsetFromParent(*skeleton_, joint)), parent.rotation * rotations_[index]};
}

MeshData Posture::statueOf(MeshData skinned) const {
  std::vector<Mat4> moves = bindPosesOf(*skeleton_);
  for (std::size_t joint = 0; joint < moves.size(); ++joint) {
    const Pose pose = poseOf(static_cast<int>(joint));
    // Read from the right: out of the rest pose into the joint's own space, then to where the
    // joint is now.
    moves[joint] = composeMatrix(pose.position, pose.rotation) * moves[joint];
  }
  for (std::size_t i = 0; i < skinned.vertices.size(); ++i) {
    const SkinWeights& skin = skinned.skin[i];
    Mat4 move(0.f);
    for (int slot = 0; slot < Vec4::length(); ++slot) move += moves[skin.bones[slot]] * skin.weights[slot];
    Vertex& vertex = skinned.vertices[i];
    vertex.position = transformPoint(move, vertex.position);
    vertex.normal = directionOf(transformVector(move, vertex.normal));
  }
  return {std::move(skinned.vertices), std::move(skinned.indices)};
}

AnimationClip Posture::bake(std::string name, float seconds, int steps,
                            const std::function<Posture(float)>& postureAt) {
  // The reference outlasts the temporary posture, which only points to the skeleton.
  const Skeleton& skeleton = *postureAt(0).skeleton_;
  std::vector<Keyframe<Vec3>> rootKeys;
  std::vector<std::vector<Keyframe<Quat>>> jointKeys(skeleton.size());
  // Both ends are sampled, so 4 steps over 1.2 seconds give five keys, 0.3 apart. `steps` must be
  // at least 1.
  for (int step = 0; step <= steps; ++step) {
    const float phase = static_cast<float>(step) / steps;
    const Posture posture = postureAt(phase);
    rootKeys.push_back({seconds * phase, posture.poseOf(0).position});
    for (std::size_t joint = 0; joint < skeleton.size(); ++joint) {
      jointKeys[joint].push_back({seconds * phase, posture.rotations_[joint]});
    }
  }
  AnimationClip clip(std::move(name));
  // Only the root gets position keys, since the other joints keep their offsets from their
  // parents. Tracks go by joint name, the same names that `addBones` gives the bones.
  clip.move(skeleton.front().name, rootKeys, Between::Linear);
  for (std::size_t joint = 0; joint < skeleton.size(); ++joint) {
    clip.turn(skeleton[joint].name, jointKeys[joint], Between::Linear);
  }
  return clip;
}

}  // namespace lumbreck
