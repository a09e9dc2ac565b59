// What makes a small window fold up and move.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace lumbreck {

// Toggling only flips Expanded and picks the target; `onFrame` then brings the object's height to
// it over several frames.
class ExpandableWindow final : public Component {
 public:
  // The closed height comes first here, though ExpandedHeight is declared first.
  ExpandableWindow(float closedHeight, float expandedHeight)
      : ExpandedHeight(expandedHeight), ClosedHeight(closedHeight) {}

  float ExpandedHeight;
  float ClosedHeight;
  bool Expanded = false;
  float TargetHeight = 0;
  float CurrentHeight = 0;

  /// Folds or unfolds it.
  void setExpandedState();
  void onStart() override;
  void onFrame() override;
};

// Pressing makes WindowToDrag the last of its siblings, and dragging shifts it; both need it to be
// set.
class DragHandle final : public Component, public ui::PressHandler, public ui::DragListener {
 public:
  explicit DragHandle(Ref<SceneObject> window) : WindowToDrag(window) {}

  Ref<SceneObject> WindowToDrag;

  void onPointerDown(const ui::Pointer& /*pointer*/) override { WindowToDrag->moveToLastSibling(); }
  void onDrag(const ui::Pointer& pointer) override;
};

}  // namespace lumbreck
