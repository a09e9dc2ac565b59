// Rerouting by drag, for the controller's second scene: a handle that swaps the rest of a train's spline for another's.
#pragma once

#include <optional>
#include <vector>

#include "game/modes/management/tap_target.h"

namespace lumbreck::manager {

/// The control points of the train's route and of the other one.
class trainconductor final : public Component {
 public:
  std::vector<Ref<SceneObject>> Trainsplinepoints;
  std::vector<Ref<SceneObject>> changepoints;
  Ref<SceneObject> trainsplin;
  Ref<SceneObject> changesplin;
};

/// The route changes from point n on when it meets a trigger tagged "conductorchange" that is named n.
class dragObj final : public TapTarget {
 public:
  void onStart() override;
  void onTap() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  Ref<trainconductor> CDuc;
  /// Where the handle rests.
  Ref<SceneObject> realpos;

 private:
  Vec3 pointerInWorld() const;

  Vec3 screenPoint;
  /// From the pointer to the handle, while it is held.
  std::optional<Vec3> offset;
};

}  // namespace lumbreck::manager
