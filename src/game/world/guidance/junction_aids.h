// Help at junctions: the arrow hints, and triggers that set the points for the driver.
#pragma once

#include "game/train/rules/junction_side.h"
#include "game/world/player_trigger.h"

namespace lumbreck {

class JunctionSwitch;

/// Holds the arrows that point at the junction buttons; one a driving scene.
class leftrightarrowscript : public Component {
 public:
  /// Found even while its object is inactive; empty when there is none.
  static Ref<leftrightarrowscript> _instance();

  Ref<SceneObject> arrow(JunctionSide side) const {
    return side == JunctionSide::Right ? RightArrowIndicator : LeftArrowIndicator;
  }
  void onWake() override { m_Instance = this; }
  void onStart() override { m_Instance = this; }

  Ref<SceneObject> RightArrowIndicator;
  Ref<SceneObject> LeftArrowIndicator;

 private:
  static inline Ref<leftrightarrowscript> m_Instance;
};

/// Chooses for the driver: left on a trigger tagged "TrackChangeLeft", otherwise right.
class AutoChangeTrack : public PlayerTrigger {
  void onPlayerEnter() override;
};

/// Sets the points for the driver without a word: the "silent" aid.
class CareerAutoChangeTrack : public Component {
 public:
  /// It answers only to the player's collider of this name, which every rig's engine has.
  static constexpr std::string_view kEngineName = "acela_engine";

  void onTriggerEnter(Collider& other) override;

  Ref<JunctionSwitch> path;
};

/// Numbers a cargo junction's trigger.
class CargoTrackChangeScript : public Component {
 public:
  explicit CargoTrackChangeScript(int junction = 1) : tempI(junction) {}

  /// Counted from 1.
  int tempI;
};

}  // namespace lumbreck
