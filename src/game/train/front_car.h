// Finds the front of the player's train, from which the driving aids measure.
#pragma once

#include "engine/core/object.h"

namespace lumbreck {

class SplineController;
class TrainMove;

/// The leading car's front axle or, without one, its body; empty when there is no such car.
Ref<SplineController> frontControllerOf(const TrainMove& move);

}  // namespace lumbreck
