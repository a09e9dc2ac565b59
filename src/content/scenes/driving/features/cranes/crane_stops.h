// What all the yards of a crane level share: the mobile crane, the crane camera, the guide line and the stop manager.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class CS_Controller;
class liftmanager;
struct LevelContext;

/// For the level's first yard, at which the crane stands at `cranePose` and the level opens.
liftmanager& addCraneStops(const LevelContext& level, const Pose& cranePose, bool isTaught);
/// Has a task put the driving screen away while it runs, and send the train on when it is complete.
void connectTask(const LevelContext& level, CS_Controller& task, liftmanager& stops);
/// Stops the train with the middle of its engine at `at`.
void addCranePoint(const LevelContext& level, float at);

/// How much plain line a crane point needs before the place where it stops the train.
inline constexpr float kCraneApproach = 110;

}  // namespace lumbreck
