// The room that the bottom-left banner takes, for layouts that keep clear of it whether it is shown or not.
#pragma once

#include "engine/core/object.h"

namespace lumbreck {

class SceneObject;

/// In the units of the canvas that holds `ui`; in pixels without one.
struct AdBannerSpace {
  static float UnitsPerDp(Ref<SceneObject> ui);
  static float BottomHeight(Ref<SceneObject> ui);
  static float LeftWidth(Ref<SceneObject> ui);
};

}  // namespace lumbreck
