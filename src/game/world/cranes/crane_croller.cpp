/*
 * Moves a gantry crane's stand, trolley and hook while their flags are set, and hangs a container
 * on the hook or frees it as triggers are touched. A press sets a flag and mounts the camera; the
 * frame update checks each flag against a world limit before it moves the part.
 */
#include "game/world/cranes/crane_croller.h"

#include "engine/core/game_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kStandSpeed = 4;
constexpr float kHolderSpeed = 3;
constexpr float kHookSpeed = 4;
constexpr float kShortestRope = 1;
constexpr float kLongestRope = 14;

/// `velocity` is along the part's own axes.
void drive(SceneObject& part, Vec3 velocity) {
  // The velocity is turned into world axes, and scaled by the frame's time so that the speed does
  // not hang on the frame rate.
  part.setPosition(part.position() + part.rotation() * velocity * Time::delta());
}

}  // namespace

void CraneCroller::onFrame() {
  // The stand's own y lies along −z, so moving it along −y raises its world z towards the maximum.
  if (FullStandBoolUp && FullStandObj->position().z < FullStandMax) drive(*FullStandObj, -kUp * kStandSpeed);
  if (FullStandBoolDown && FullStandObj->position().z > FullStandMin) drive(*FullStandObj, kUp * kStandSpeed);
  if (HolderBoolUp && Holderobj->position().x > HolderMin) drive(*Holderobj, -kRight * kHolderSpeed);
  if (HolderBoolDown && Holderobj->position().x < HolderMax) drive(*Holderobj, kRight * kHolderSpeed);
  if (HookBoolUp && Hookobj->position().y < HookMax) hoist(1);
  if (HookBoolDown && Hookobj->position().y > HookMin) hoist(-1);
}

void CraneCroller::hoist(float direction) const {
  drive(*Hookobj, kUp * (direction * kHookSpeed));
  const Vec3 scale = ropeobj->localScale();
  // The rope's length changes by as much as the hook travels, but stays near 1 to 14 while the
  // hook goes on to its own limits.
  if (direction > 0 ? scale.y > kShortestRope : scale.y < kLongestRope) {
    ropeobj->setLocalScale(scale - kUp * (direction * kHookSpeed * Time::delta()));
  }
}

void CraneCroller::hold(bool& held, SceneObject& mount) const {
  held = true;
  mountCamera(mount);
}

void CraneCroller::mountCamera(SceneObject& mount) const {
  Camera_->setParent(mount);
  Camera_->setLocalPosition({});
  Camera_->setLocalRotation({});
}

void CraneCroller::FullStandMoveUp_release() {
  FullStandBoolUp = false;
  Camera_->setParent(nullptr);
}

void containermanager::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(kHookTag)) {
    containerobj->setParent(other.object());
    // Set after the parent, because the position is local to the hook.
    containerobj->setLocalPosition(containerPosition);
  } else if (other.object().hasTag(kDropTag)) {
    containerobj->setParent(nullptr);
  }
}

}  // namespace lumbreck
