// Help at junctions: the arrow hints, and triggers that set the points for the driver.
#pragma once

#include "game/train/rules/junction_side.h"
#include "game/world/player_trigger.h"

namespace lumbreck {

namespace ui {
class Image;
}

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

/// Sets the points for the driver and, unless told to keep quiet, shows for a few seconds which way they lead: the
/// junction buttons go red, as there is nothing to press, and the lamp of that side lights.
class CareerAutoChangeTrack : public Component {
 public:
  /// It answers only to the player's collider of this name, which every rig's engine has.
  static constexpr std::string_view kEngineName = "acela_engine";

  void onTriggerEnter(Collider& other) override;

  Ref<JunctionSwitch> path;
  Ref<ui::Image> RightBtnImg, LefttBtnImg;
  Ref<ui::Image> RightArrowImg, LeftArrowImg;
  /// The junction leads to the right.
  bool RightTB = false;
  /// No colours are changed.
  bool Hideblink = false;

 private:
  void lightArrow(bool right) const;
  /// After the hint the lamps show the driver's own side again, which may have changed meanwhile.
  void handBack();
  void autochangerightcolor() { lightArrow(false); }
  void autochangeLeftcolor() { lightArrow(true); }

  Color rightButtonColor_;
  Color leftButtonColor_;
};

/// Numbers a cargo junction's trigger.
class CargoTrackChangeScript : public Component {
 public:
  explicit CargoTrackChangeScript(int junction = 1) : tempI(junction) {}

  /// Counted from 1.
  int tempI;
};

}  // namespace lumbreck
