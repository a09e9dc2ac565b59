// The templates of rain and snow, and the lightning bolt.
#pragma once

namespace lumbreck {

class LineRenderer;
class SceneObject;

SceneObject& buildLightRain();
SceneObject& buildHeavyRain();
SceneObject& buildLightSnow();
SceneObject& buildHeavySnow();
LineRenderer& addLightningBolt(SceneObject& parent);

}  // namespace lumbreck
