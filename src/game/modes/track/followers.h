// Objects and cameras that keep up with something else.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck::track_puzzle {

/// Takes the position of `hand`, but not its rotation.
class MoveWithHand final : public Component {
 public:
  Ref<SceneObject> hand;
  Vec3 offSet;

 private:
  void onFrame() override;
};

/// Eases toward a place beside its target, and looks at it.
class CamFollow final : public Component {
 public:
  Ref<SceneObject> target;
  /// The share of the way that it covers in a physics step.
  float smoothSpeed = 0.125f;
  Vec3 offset;

 private:
  void onStep() override;
};

/// Trails its target from high above, without ever turning.
class SmoothFollowTrainTrack final : public Component {
 public:
  /// It lifts its target to this local height.
  static constexpr float kTargetHeight = 65;
  static constexpr float kHeight = 3.8f;

  Ref<SceneObject> target;
  float distance = 15;
  float height = kHeight;

 private:
  void onStart() override;
  void onAfterFrame() override;
};

}  // namespace lumbreck::track_puzzle
