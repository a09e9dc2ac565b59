// The player's train: the chosen engine and its cars, with their controller, trigger rules, sounds and wreck.
#pragma once

#include "content/railway/consist.h"

namespace lumbreck {

class GameMaster;
class TrainCollisionScript;
class TrainCollisionScript2;
class TrainMove;
struct LevelFile;

struct PlayerTrain {
  /// The engine's body, tagged "Player": what rides on it follows the train.
  SceneObject& engine() const { return consist.body(0); }

  TrainKind kind;
  /// The coaches come straight after the engine.
  int coaches;
  SceneObject& root;
  Consist consist;
  TrainMove& move;
  TrainCollisionScript& rules;
  /// At the nose. It sees no triggers until a feature that needs these rules gives its object a collider.
  TrainCollisionScript2& secondRules;
};

/// An empty child of the player's wreck, where that car of the train has been thrown askew.
SceneObject& addWreckedCarPlace(SceneObject& wreck, int car);
/// Builds the one rig that the player has selected, and enters it in `master`.
PlayerTrain addPlayerTrain(SceneObject& parent, const LevelFile& level, const TrainStart& start, GameMaster& master);
/// From then on the cab turns every wheel of the train while it moves, those of the cars that features add too, and
/// the cars' own running gear leaves them be. Call it once the level's cars are all built.
void handWheelsToCab(const PlayerTrain& train);

}  // namespace lumbreck
