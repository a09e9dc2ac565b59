/*
 * Eases a window's height toward a target and moves a window along with the pointer.
 */
#include "game/customizer/controls/window_tools.h"

#include "engine/core/game_time.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace lumbreck {
namespace {

constexpr float kFoldPerSecond = 5;
constexpr float kNearEnough = 1;

}  // namespace

void ExpandableWindow::setExpandedState() {
  Expanded = !Expanded;
  TargetHeight = Expanded ? ExpandedHeight : ClosedHeight;
}

void ExpandableWindow::onStart() {
  TargetHeight = CurrentHeight = Expanded ? ExpandedHeight : ClosedHeight;
  ui::Box::of(object()).size.y = CurrentHeight;
}

void ExpandableWindow::onFrame() {
  if (std::abs(CurrentHeight - TargetHeight) <= kNearEnough) return;
  // Covers part of the remaining distance: a tenth of it in a frame of 0.02 s.
  CurrentHeight = lerp(CurrentHeight, TargetHeight, kFoldPerSecond * Time::delta());
  ui::Box::of(object()).size.y = CurrentHeight;
}

void DragHandle::onDrag(const ui::Pointer& pointer) {
  ui::Box& window = ui::Box::of(*WindowToDrag);
  // Turns pointer movement into canvas units: at a scale of 2, a delta of 10 moves the window by
  // 5.
  window.setPosition(window.position() + pointer.delta / ui::Canvas::rootOf(object())->scaleFactor());
}

}  // namespace lumbreck
