// The burst of sparks where metal meets metal.
#pragma once

namespace lumbreck {

class SceneObject;

/// A template: the sparks fly out around the object's up direction as soon as it is shown.
SceneObject& makeCrashSparks();

}  // namespace lumbreck
