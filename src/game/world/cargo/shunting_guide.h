// Tells the driver the next move until the wagons are coupled, and shows which way the engine is set to go.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/train/rules/junction_side.h"

namespace lumbreck {

namespace ui {
class Text;
}

class Cargo_Controller;

class ShuntingGuide : public Component {
 public:
  enum class Move { DrawForward, SelectReverse, SetPoints, BackUp };

  /// What the driver should do now, from wherever the engine has got to.
  Move nextMove() const;

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

  Ref<Cargo_Controller> cargo;
  /// Empty when the wagons wait on the engine's own track.
  std::optional<JunctionSide> sidingSide;
  /// The siding's points, facing the way out of the yard.
  Ref<SceneObject> points;

  Ref<SceneObject> notice;
  Ref<ui::Text> instruction;
  /// Over the junction button of the siding's side.
  Ref<SceneObject> pointsArrow;
  /// The marks of the chosen direction.
  Ref<SceneObject> forwardLamp, reverseLamp;
};

}  // namespace lumbreck
