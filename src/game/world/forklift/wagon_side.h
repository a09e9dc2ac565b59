// Makes a wagon solid to a fork, which has no collider: a low fork is stopped short of it, and none sinks into its
// deck.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class LifterController;

/// Its object lies in the middle of the deck, with +z toward the yard.
class WagonSide : public Component {
 public:
  /// Ahead of the fork's own step.
  static constexpr int kExecutionOrder = -1;

  /// Whether the tines reach in over the deck, rather than under it or not at all.
  bool isReachedOver() const;

  void onStep() override;

  Ref<LifterController> lifter;
  /// The deck, in x and z, and the tips of the tines from the fork's origin.
  Rect deck;
  Vec3 tineTips;
  /// A solid before the wagon, and the z beyond which a forklift is clear of it.
  Ref<SceneObject> barrier;
  float clearBeyond = 0;
};

}  // namespace lumbreck
