// A load for the mobile crane: it rests, then hangs from the hook, then stands on its destination for good.
#pragma once

#include "engine/core/maths.h"
#include "game/world/cranes/cs_controller.h"

namespace lumbreck {

class CranePickable : public CS_Pickable {
 public:
  /// Only for a piece that hangs from the hook and is not being dropped already.
  void Dropped(Collider& other) override;
  void PickedUp(Collider& other) override;

  void onTriggerEnter(Collider& other) override;
  /// The hook may be touching the piece already when it gets its tag back.
  void onTriggerStay(Collider& other) override { onTriggerEnter(other); }

  /// Its local position and angles on the destination.
  Vec3 OffsetPlacement;
  Vec3 RotationPlacement;
  bool isDropping = false;

 private:
  Sequence DropSequence(Ref<Collider> destination);

  bool hangs_ = false;
};

}  // namespace lumbreck
