// The help that a junction can give the driver.
#pragma once

namespace lumbreck {

class Json;
class JunctionSwitch;
class SceneObject;
struct LevelContext;

/// `kind` is "arrows" (which run along the way to take), "chooses" (presses the button for the driver) or "silent"
/// (sets the points without a sign).
void addJunctionAid(const LevelContext& level, const Json& kind, SceneObject& trigger, JunctionSwitch& points,
                    float at);

}  // namespace lumbreck
