// The placement of scene objects. World matrices are worked out on demand; a stale object's descendants are stale too.
#include "engine/scene/scene_object.h"

#include "engine/scene/scene_changes.h"

namespace lumbreck {

void SceneObject::setLocalPosition(Vec3 position) {
  // Setting the same position again keeps the cached world matrix and notes no scene change.
  if (position == localPosition_) return;
  localPosition_ = position;
  markWorldStale();
}

void SceneObject::setLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  // A rotation that is built on every frame would drift from unit length and start to scale.
  localRotation_ = std::abs(dot(rotation, rotation) - 1) > 1e-5f ? normalize(rotation) : rotation;
  markWorldStale();
}

void SceneObject::setLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  markWorldStale();
}

Quat SceneObject::rotation() const {
  if (worldIsStale_) refreshWorld();
  return worldRotation_;
}

Vec3 SceneObject::worldScale() const { return parent_ ? parent_->worldScale() * localScale_ : localScale_; }

void SceneObject::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void SceneObject::setRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
  // products depend on their order.
  setLocalRotation(parent_ ? inverted(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setPose(const Pose& pose) {
  setPosition(pose.position);
  setRotation(pose.rotation);
}

void SceneObject::lookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = directionOf(target - position());
  // A target at the object's own position gives no direction, and the rotation stays as it was.
  if (direction != Vec3(0)) setRotation(lookRotation(direction, up));
}

Vec3 SceneObject::right() const { return rotation() * kRight; }
Vec3 SceneObject::up() const { return rotation() * kUp; }
Vec3 SceneObject::forward() const { return rotation() * kForward; }
Vec3 SceneObject::toWorld(Vec3 localPoint) const { return transformPoint(worldMatrix(), localPoint); }

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
  Vec3 local = inverted(localRotation_) * (inParent - localPosition_);
  // An axis scaled to 0 has lost its coordinate, so 0 stands in for a division by zero; with scale
  // 2, an offset of 6 gives 3.
  for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
  return local;
}

void SceneObject::markWorldStale() {
  // Everything below is stale already, so several moves between two reads walk the subtree once.
  if (worldIsStale_) return;
  worldIsStale_ = true;
  SceneChanges::note();
  for (SceneObject* child : children_) child->markWorldStale();
}

void SceneObject::refreshWorld() const {
  const Mat4 local = composeMatrix(localPosition_, localRotation_, localScale_);
  // Comes before the rotation: worldMatrix() brings the parent up to date, and the next line reads
  // the parent's worldRotation_ field directly. Parents are thus fresh before their children,
  // which the early return in markWorldStale() relies on.
  world_ = parent_ ? parent_->worldMatrix() * local : local;
  worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
  worldIsStale_ = false;
  ++transformVersion_;
}

}  // namespace lumbreck
