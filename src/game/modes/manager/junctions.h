// The points that the player taps to set a route, and the triggers that lock, free and throw them.
#pragma once

#include <string_view>

#include "game/modes/management/tap_target.h"

namespace lumbreck {
class JunctionSwitch;
}

namespace lumbreck::manager {

inline constexpr std::string_view kJunctionTapTag = "pathtrigger";
/// The tag of the trigger on the points themselves.
inline constexpr std::string_view kJunctionLockTag = "okpath";

class Change_Path final : public TapTarget {
 public:
  void pathChangeClicked();
  /// Back to straight on, unless it is locked.
  void Offtrackchange();
  void Pathdecider_delay() { PathDecider = false; }

  void onStart() override;
  void onTap() override;

  Ref<JunctionSwitch> path;
  /// The arrows for straight on and for the branch.
  Ref<SceneObject> Right_Path;
  Ref<SceneObject> Left_Path;
  /// Locked under a train.
  bool PathDecider = false;

 private:
  void showRoute(bool branches) const;
};

/// Says which points a trigger belongs to.
class pathdata final : public Component {
 public:
  Ref<Change_Path> cp;
};

/// On a train's last car: frees the points as it passes over them, and in the conductor's scene sets them back to
/// straight on.
class PathDeciderTrue final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  /// Leaves the points as the train found them, in the scene that otherwise sets them back.
  bool NotChange = false;
  Ref<pathdata> ChangPathScript;

 private:
  Sequence release(Ref<Change_Path> junction) const;
};

/// A treadle that throws points to their branch for the train that runs over it.
class AutoChangeTrackScript final : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

  Ref<JunctionSwitch> path;
};

}  // namespace lumbreck::manager
