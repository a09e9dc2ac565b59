// How people move: postures worked out so that planted feet stay put, and the graphs made of them.
#pragma once

#include <memory>

#include "content/models/people/people.h"
#include "content/models/rigging/skeleton.h"
#include "engine/animation/graph.h"

namespace lumbreck {

Posture postureOf(Stance stance);

/// For `addPerson`.
std::shared_ptr<const AnimationGraph> passengerGraph();
/// For `addPushingPerson`.
std::shared_ptr<const AnimationGraph> pusherGraph();
/// For a character that the player steers: "Grounded" blends standing, walking (0.5) and running (1) by "Forward";
/// "Airborne" and "Backflip" play once and return to it.
std::shared_ptr<const AnimationGraph> playerGraph();

}  // namespace lumbreck
