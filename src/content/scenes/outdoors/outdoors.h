// The open air of the driving levels: sky, sun, time of day, weather and colour grade.
#pragma once

#include "content/scenery/scenery_plan.h"

namespace lumbreck {

class Json;
class PrefabLevelEnvironment;
class SceneObject;

/// Registers the colour grade, and has every level's passengers lit at night.
void registerOutdoors();
/// The clock and the weather of a mode scene.
SceneObject& addClockAndWeather();
/// Gives a level its sky, haze and sun, and the "hour", "weather" and "changeable" of its file.
void setUpLevelAir(PrefabLevelEnvironment& environment, Landscape landscape, const Json& level);

}  // namespace lumbreck
