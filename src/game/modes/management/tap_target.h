// Things on the board that answer a tap.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// The layer of the colliders that are there to be tapped.
inline constexpr int kTapLayer = 20;

/// Sits beside a collider on `kTapLayer`.
class TapTarget : public Component {
 public:
  virtual void onTap() = 0;
};

/// Passes each touch of the first finger to the target under it. One a scene.
class TapDispatcher final : public Component {
 public:
  void onFrame() override;
};

/// The tappable object that a touch has just come down on; touches count from 0, oldest first.
Ref<SceneObject> objectTappedBy(std::size_t touchIndex);

}  // namespace lumbreck
