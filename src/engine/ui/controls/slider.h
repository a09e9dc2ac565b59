// Controls that are dragged along a line to choose a value.
#pragma once

#include "engine/ui/controls/control.h"

namespace lumbreck::ui {

/// The way in which the value grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A press on the handle takes hold of it where it is; a press beside it brings it under the finger.
class RangeControl : public Control, public DragListener {
 public:
  Direction direction = Direction::LeftToRight;
  /// Travels across its parent's rectangle, by its anchors. May be empty.
  Ref<Box> handle;
  Event<float> onChanged;

  float value() const { return value_; }
  /// Held to the range; raises `onChanged` if that is a change.
  void setValue(float value);
  /// Without raising `onChanged`.
  void showValue(float value);

  void onEnable() override;
  void onAfterFrame() override { placeParts(); }
  void onPointerDown(const Pointer& pointer) override;
  bool waitsForDeliberateDrag() const override { return false; }
  void onDrag(const Pointer& pointer) override;

 protected:
  virtual float allowed(float value) const = 0;
  virtual float valueAt(float fraction) const = 0;
  /// The share of the track that the handle covers.
  virtual float handleShare() const = 0;
  virtual void placeParts() = 0;
  /// Anchors `part` between two fractions of the way along.
  void span(Box& part, float from, float to) const;

 private:
  void moveTo(Vec2 screenPoint);

  float value_ = 0;
  /// From the handle's middle to the finger, in pixels.
  Vec2 grip_;
};

class Slider : public RangeControl {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Spans its parent from the start to the value. May be empty.
  Ref<Box> fill;

  float fraction() const { return fractionBetween(minValue, maxValue, value()); }

 private:
  float allowed(float value) const override;
  float valueAt(float fraction) const override { return lerp(minValue, maxValue, fraction); }
  float handleShare() const override { return 0; }
  void placeParts() override;
};

/// Its value runs from 0 to 1.
class Scrollbar : public RangeControl {
 public:
  /// The share of the track that the handle covers.
  float handleSize = 0.2f;
  /// The number of positions it rests at; below 2 it is continuous.
  int steps = 0;

 private:
  float allowed(float value) const override;
  float valueAt(float fraction) const override { return fraction; }
  float handleShare() const override { return clamp01(handleSize); }
  void placeParts() override;
};

}  // namespace lumbreck::ui
