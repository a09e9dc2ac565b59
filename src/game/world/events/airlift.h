// A helicopter that lifts the parts of an accident off the line one by one, and then clears the signal.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// On the helicopter, beside the `accidentobjects` whose carrier is its hook.
class Airlift : public Component {
 public:
  void begin() { startSequence(clearTheLine()); }

  /// Where each part is set down.
  std::vector<Vec3> dropPlaces;
  Ref<SceneObject> RedLight;
  Ref<SceneObject> GreenLight;

 private:
  Sequence clearTheLine();
  /// Flies until the hook is at `place`, rising by `arc` on the way.
  Sequence carryHookTo(Vec3 place, float arc, float duration);
};

}  // namespace lumbreck
