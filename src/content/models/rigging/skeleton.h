// The joints of a figure at rest, and postures of them from which clips and rigid statues are made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace lumbreck {

struct Joint {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;
  /// In the figure's space. At rest no joint is turned.
  Vec3 position;
};

/// The first joint is the root, and a parent comes before its children.
using Skeleton = std::vector<Joint>;

std::vector<Mat4> bindPosesOf(const Skeleton& skeleton);
/// Makes an object for each joint, under `parent`.
std::vector<Ref<SceneObject>> addBones(SceneObject& parent, const Skeleton& skeleton);
/// Makes the bones under `figure` and shows `mesh` bent by them.
void addSkinnedMesh(SceneObject& figure, const Skeleton& skeleton, std::shared_ptr<Mesh> mesh, float visibleDistance);

/// Gathers how much each bone pulls on a vertex.
class Influences {
 public:
  explicit Influences(const Skeleton& skeleton) : weights_(skeleton.size()) {}

  /// Gives `bone` that share of the vertex, at the cost of the bones added before it.
  Influences& take(int bone, float share = 1);
  Influences& take(const Influences& others, float share);
  SkinWeights strongest() const;

 private:
  std::vector<float> weights_;
};

class Posture {
 public:
  /// `skeleton` must outlive it.
  explicit Posture(const Skeleton& skeleton) : skeleton_(&skeleton), rotations_(skeleton.size()) {}

  /// Moves the root from where it rests.
  void shift(Vec3 offset) { rootOffset_ = offset; }
  /// Relative to the joint's parent.
  void turn(int joint, Quat rotation) { rotations_[joint] = rotation; }
  /// In the figure's space.
  void orient(int joint, Quat rotation);
  /// Bends the two joints above `end` so that it lies on `target`, or as near as they reach. The middle one points
  /// toward `bend`, as it would toward `restBend` on a limb at rest.
  void reach(int end, Vec3 target, Vec3 bend, Vec3 restBend);
  /// In the figure's space.
  Pose poseOf(int joint) const;
  /// The mesh frozen in this posture.
  MeshData statueOf(MeshData skinned) const;

  /// Samples `postureAt` from phase 0 to phase 1.
  static AnimationClip bake(std::string name, float seconds, int steps, const std::function<Posture(float)>& postureAt);

 private:
  const Skeleton* skeleton_;
  std::vector<Quat> rotations_;
  Vec3 rootOffset_;
};

}  // namespace lumbreck
