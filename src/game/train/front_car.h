// Finds the front of the player's train, from which the driving aids and staged events measure.
#pragma once

#include "engine/core/object.h"

namespace lumbreck {

class SplineController;
class TrainCarManager;
class TrainMove;

/// The first running car that has a controller; empty when there is none.
Ref<TrainCarManager> frontCarOf(const TrainMove& move);
/// That car's front axle or, without one, its body.
Ref<SplineController> frontControllerOf(const TrainMove& move);

}  // namespace lumbreck
