// What a component derives from, besides `Component`, to be told of touches on the interface.
//
// A touch lands on the topmost graphic that takes touches. It goes to the nearest object, from there upward, that has
// a running handler of the kind in question.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck::ui {

/// In screen pixels from the bottom left; `box.placement().toLocal(position)` gives a box's own units.
struct Pointer {
  int finger = 0;
  Vec2 position;
  /// The movement in this frame.
  Vec2 delta;
  Vec2 pressPosition;
};

class PressHandler {
 public:
  virtual void onPointerDown(const Pointer& /*pointer*/) {}
  /// The finger has lifted, wherever it is, or the press was taken over by a drag further up.
  virtual void onPointerUp(const Pointer& /*pointer*/) {}
  /// After `onPointerUp`, when the finger lifted over the same object.
  virtual void onPointerClick(const Pointer& /*pointer*/) {}

 protected:
  ~PressHandler() = default;
};

class DragListener {
 public:
  /// False for a lever or a stick, which follows the smallest movement; a list lets an unsteady tap stay a tap.
  virtual bool waitsForDeliberateDrag() const { return true; }
  virtual void onDragBegin(const Pointer& /*pointer*/) {}
  /// In every frame in which the finger moves, the first included.
  virtual void onDrag(const Pointer& /*pointer*/) {}
  virtual void onDragEnd(const Pointer& /*pointer*/) {}

 protected:
  ~DragListener() = default;
};

/// For the mouse or the first finger.
class HoverHandler {
 public:
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}

 protected:
  ~HoverHandler() = default;
};

class WheelHandler {
 public:
  virtual void onWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace lumbreck::ui
