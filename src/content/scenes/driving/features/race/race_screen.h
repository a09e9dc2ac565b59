// What a race adds to the driving screen.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace lumbreck {

class RaceTrainCol;
class RacingtrainReadyMsg;
class SceneObject;
struct LevelContext;

/// With the hand that points at the throttle at the start.
RacingtrainReadyMsg& addCountdown(const LevelContext& level);
void addRankDisplay(const LevelContext& level, RaceTrainCol& rival);
/// It starts hidden.
SceneObject& addRaceNotice(const LevelContext& level, std::string text);
/// While the lights are red, shows how to have the throttle open and the multiplier at its highest.
void addStartLesson(const LevelContext& level);

}  // namespace lumbreck
