/*
 * Hangs its piece on the claw that touches it, and stands it on a destination after a short
 * lowering. `hangs_` and `isDropping` keep repeated trigger events from starting a second drop.
 */
#include "game/world/cranes/crane_pickable.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/world/cranes/mobile_crane_controller.h"

namespace lumbreck {
namespace {

constexpr float kLoweringSeconds = 0.5f;

}  // namespace

void CranePickable::onTriggerEnter(Collider& other) {
  if (other.object().hasTag(tagOfClaw) && !oneTimePickup) {
    PickedUp(other);
  } else if (other.object().hasTag(tagOfDestination)) {
    Dropped(other);
  }
}

void CranePickable::PickedUp(Collider& other) {
  CS_Pickable::PickedUp(other);
  hangs_ = true;
}

void CranePickable::Dropped(Collider& other) {
  if (isDropping || !hangs_) return;
  isDropping = true;
  startSequence(DropSequence(other));
}

Sequence CranePickable::DropSequence(Ref<Collider> destination) {
  // Only a mobile crane lowers its hook first; under another controller the piece is placed
  // without the wait.
  if (auto* crane = dynamic_cast<MobileCraneController*>(&*controller)) {
    crane->StartMoveHookDown2(kLoweringSeconds);
    co_await seconds(kLoweringSeconds);
  }
  CS_Pickable::Dropped(*destination);
  // The base call has just changed the parent, and these angles and the position are local to the
  // new one.
  object().setLocalRotation(euler(RotationPlacement));
  object().setLocalPosition(OffsetPlacement);
  hangs_ = false;
  isDropping = false;
}

}  // namespace lumbreck
