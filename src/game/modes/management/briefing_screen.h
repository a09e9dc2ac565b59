// The screen that covers a waiting level with a briefing, and a level that is being left with the loading picture.
#pragma once

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Sits beside the image of the loading picture.
class BriefingScreen final : public Component {
 public:
  /// These take the screen's object, which may be missing.
  static void showBriefing(Ref<SceneObject> screen);
  static void showLoading(Ref<SceneObject> screen);

  void onAfterFrame() override;

  Ref<SceneObject> briefing;
};

}  // namespace lumbreck
