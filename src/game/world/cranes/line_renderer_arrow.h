// The guide line from a crane's hook to where its target stood when it was set.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck {

class LineRenderer;

/// Sits beside a `LineRenderer`.
class LineRendererArrow : public Component {
 public:
  void startDrawing(Ref<SceneObject> to);
  void ChangeTarget(Ref<SceneObject> to);
  /// The line stays as it was last drawn.
  void stopDrawing() { isToDraw = false; }
  /// Hides a line that is no longer being drawn.
  void disableLineRenderer();

  void onWake() override;
  void onFrame() override;

  Ref<SceneObject> hook;
  Ref<SceneObject> objectToPick;
  Vec3 toPoint;
  Ref<LineRenderer> cachedLineRenderer;
  bool isToDraw = false;
};

}  // namespace lumbreck
