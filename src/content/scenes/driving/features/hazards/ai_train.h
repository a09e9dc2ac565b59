// A computer-driven train for a level: its cars, its follower, its rules and its wreck.
#pragma once

#include <string>

#include "content/railway/consist.h"

namespace lumbreck {

class AiTrainCollision;
class Json;
class TrainAiControllerzz;
struct LevelContext;

struct AiTrain {
  SceneObject& root;
  Consist consist;
  TrainAiControllerzz& follower;
};

/// A train that can be run into.
struct AiTrainHazard {
  AiTrainCollision& rules;
  SceneObject& wreck;
};

/// From "commuter", "diesel", "steam", "express", "freight" or "bullet".
TrainKind readTrainKind(const Json& value);

/// Makes `root` a train with nothing to drive it. The freight engine pulls wagons, the others coaches.
Consist addAiConsist(SceneObject& root, const TrainStart& start, TrainKind kind, int cars);
/// With its follower; it waits to be released.
AiTrain addAiTrain(const LevelContext& level, const TrainStart& start, TrainKind kind, int cars);
/// Gives every car a trigger with that tag, and the engine its rules and its wreck.
AiTrainHazard makeHazard(const AiTrain& train, TrainKind kind, const std::string& tag);

}  // namespace lumbreck
