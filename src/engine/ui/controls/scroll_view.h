// A window onto something longer than itself, moved by dragging, flicking or the wheel.
#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/layout.h"

namespace lumbreck::ui {

/// The object's own box is the window; see `Node::scrollList`.
class ScrollView final : public Component, public PressHandler, public DragListener, public WheelHandler {
 public:
  /// After the layouts have sized the content.
  static constexpr int kExecutionOrder = Layout::kExecutionOrder + 1;

  Axis axis = Axis::Vertical;
  /// A child.
  Ref<Box> content;
  /// Follows the list and moves it: left to right beside a row, top to bottom beside a column. May be empty.
  Ref<Scrollbar> scrollbar;

  /// 0 at the left or top end, 1 at the other.
  float progress() const;
  void setProgress(float progress);
  /// Brings an element of the content as near the middle of the window as the ends allow.
  void centerOn(const Box& element);

  void onAfterFrame() override;
  void onDisable() override;
  void onPointerDown(const Pointer& pointer) override;
  void onDragBegin(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onDragEnd(const Pointer& pointer) override;
  void onWheel(Vec2 notches) override;

 private:
  /// How far the content has been moved from its start, and how far it can be.
  float offset() const;
  float range() const;
  void setOffset(float offset);
  /// The part of a movement of the content that adds to the offset.
  float along(Vec2 movement) const { return axis == Axis::Horizontal ? -movement.x : movement.y; }
  void coast(float seconds);
  void exchangeWithScrollbar();

  float velocity_ = 0;
  float offsetAtGrab_ = 0;
  float lastOffset_ = 0;
  float lastBarValue_ = 0;
  Vec2 grabPoint_;
  bool isDragging_ = false;
};

}  // namespace lumbreck::ui
