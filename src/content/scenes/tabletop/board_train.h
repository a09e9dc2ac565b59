// A computer-driven train on a board, and the blast where one crashes.
#pragma once

#include <optional>

#include "content/railway/consist.h"
#include "content/scenes/tabletop/tabletop.h"
#include "engine/core/color.h"
#include "engine/physics/collider.h"

namespace lumbreck {
class TrainAiControllerzz;
}

namespace lumbreck::tabletop {

struct TrainMake {
  /// A freight engine pulls wagons.
  TrainKind kind = TrainKind::Commuter;
  int cars = 2;
  /// Without a colour, it wears one of its own liveries.
  std::optional<Color> color;

  /// From the fields "kind" and "cars".
  static TrainMake read(const Json& train);
  float metres() const { return kCarPitch * static_cast<float>(cars) - kCarGap; }
};

struct BoardTrain {
  SceneObject& root;
  Consist consist;
  TrainAiControllerzz& follower;
};

/// Each car has a collider, and is seen only while it is on the board.
BoardTrain addTrain(const Tabletop& board, const TrainStart& start, const TrainMake& make, Solidity solidity);

/// An inactive child that goes off with a bang when it is shown, `size` units across.
SceneObject& addExplosion(SceneObject& parent, float size);

}  // namespace lumbreck::tabletop
