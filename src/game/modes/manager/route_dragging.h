// Rerouting by drag, in the controller's second scene: a handle that swaps the rest of a train's route for another.
#pragma once

#include <optional>
#include <vector>

#include "game/modes/management/tap_target.h"

namespace lumbreck::manager {

/// The tag of the places onto which the handle is dropped. Each is named by the point of the route at which the
/// other way branches off.
inline constexpr std::string_view kRerouteTag = "conductorchange";

/// The control points of the train's route, and those of the other way, point for point.
class trainconductor final : public Component {
 public:
  std::vector<Ref<SceneObject>> Trainsplinepoints;
  std::vector<Ref<SceneObject>> changepoints;
  /// The splines that they belong to.
  Ref<SceneObject> trainsplin;
  Ref<SceneObject> changesplin;
};

/// A handle that the player drags over the board. Where it meets a place tagged `kRerouteTag` named n, the train's
/// route runs on from its point n along the other way. Let go, it springs back to where it rests.
class dragObj final : public TapTarget {
 public:
  void onStart() override;
  void onTap() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  Ref<trainconductor> CDuc;
  /// Where the handle rests.
  Ref<SceneObject> realpos;
  Vec3 screenPoint;
  /// From the pointer to the handle, while it is held.
  std::optional<Vec3> offset;

 private:
  /// On the level at which the handle is carried.
  std::optional<Vec3> pointerOnBoard() const;
};

}  // namespace lumbreck::manager
