/*
 * Turns a point on a track into a value, and a value back into the anchors of the handle and fill.
 * A drag goes through `moveTo`, `valueAt` and `setValue`, which limits the value, places the parts
 * and raises `onChanged` if the limited value differs. The two subclasses supply the range, the
 * rounding and the handle's share of the track.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

namespace lumbreck::ui {
namespace {

int axisOf(Direction direction) {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool isReversed(Direction direction) {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

}  // namespace

void RangeControl::setValue(float value) {
  const float before = value_;
  showValue(value);
  if (value_ != before) onChanged(value_);
}

void RangeControl::showValue(float value) {
  value_ = allowed(value);
  placeParts();
}

void RangeControl::onEnable() {
  Control::onEnable();
  // Applies limits that were set since the last time, without raising `onChanged`.
  showValue(value_);
}

void RangeControl::onPointerDown(const Pointer& pointer) {
  // Must come first, since `isHeldBy` reads the finger that it records.
  Control::onPointerDown(pointer);
  if (!isHeldBy(pointer)) return;
  const bool isOnHandle = handle && handle->screenRect().contains(pointer.position);
  grip_ = isOnHandle ? pointer.position - handle->screenRect().center() : Vec2();
  if (!isOnHandle) moveTo(pointer.position);
}

void RangeControl::onDrag(const Pointer& pointer) {
  if (isHeldBy(pointer)) moveTo(pointer.position - grip_);
}

void RangeControl::moveTo(Vec2 screenPoint) {
  const Placement track = (handle && handle->parentBox() ? *handle->parentBox() : box()).placement();
  const int axis = axisOf(direction);
  // The handle's middle cannot come nearer to an end than half its length. On a track from 0 to
  // 200 with a share of 0.2, the middle runs from 20 to 180, so a finger at 60 gives 0.25.
  const float endRoom = track.rect.size()[axis] * handleShare() / 2;
  const float fraction =
      fractionBetween(track.rect.min[axis] + endRoom, track.rect.max[axis] - endRoom, track.toLocal(screenPoint)[axis]);
  setValue(valueAt(isReversed(direction) ? 1 - fraction : fraction));
}

void RangeControl::span(Box& part, float from, float to) const {
  const int axis = axisOf(direction);
  part.anchorMin = kBottomLeft;
  part.anchorMax = kTopRight;
  // Reversing mirrors the stretch and swaps its ends: 0.2 to 0.5 becomes 0.5 to 0.8.
  part.anchorMin[axis] = isReversed(direction) ? 1 - to : from;
  part.anchorMax[axis] = isReversed(direction) ? 1 - from : to;
}

float Slider::allowed(float value) const {
  return std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
}

void Slider::placeParts() {
  if (fill) span(*fill, 0, fraction());
  if (handle) span(*handle, fraction(), fraction());
}

float Scrollbar::allowed(float value) const {
  const auto gaps = static_cast<float>(steps - 1);
  // Five steps have four gaps, so 0.6 becomes 2.4, rounds to 2 and rests at 0.5.
  return steps < 2 ? clamp01(value) : std::round(clamp01(value) * gaps) / gaps;
}

void Scrollbar::placeParts() {
  const float start = value() * (1 - handleShare());
  if (handle) span(*handle, start, start + handleShare());
}

}  // namespace lumbreck::ui
