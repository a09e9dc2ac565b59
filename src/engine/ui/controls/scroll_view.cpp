/*
 * Scrolls by moving the content's box; the offset is not stored but measured from the two boxes
 * whenever it is needed. During a drag the finger sets the position and `onAfterFrame` only
 * estimates a velocity from it. Once the drag ends, `coast` uses up that velocity or springs back
 * from beyond an end. The scrollbar is matched last, after the content has moved.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"

namespace lumbreck::ui {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 2;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kVelocityTrackingPerSecond = 15;
/// Past an end, the content follows the finger by this share.
constexpr float kOverdragShare = 0.35f;
constexpr float kUnitsPerNotch = 120;
constexpr float kSmallestHandle = 0.08f;

}  // namespace

float ScrollView::offset() const {
  const Rect window = Box::of(object()).rect();
  const Rect inside = content->placementWithin({.rect = window}).screenRect();
  // The offset grows as a row moves left or a column moves up: a content top at 130 over a window
  // top at 100 gives 30.
  return axis == Axis::Horizontal ? window.min.x - inside.min.x : inside.max.y - window.max.y;
}

float ScrollView::range() const {
  const Vec2 excess = content->rect().size() - Box::of(object()).rect().size();
  return std::max(0.f, axis == Axis::Horizontal ? excess.x : excess.y);
}

void ScrollView::setOffset(float offset) {
  const float change = offset - this->offset();
  content->setPosition(content->position() + (axis == Axis::Horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

float ScrollView::progress() const { return fractionBetween(0, range(), offset()); }

void ScrollView::setProgress(float progress) {
  // Arranged first, so that `range()` measures the content at its present size.
  if (const Ref<Layout> layout = content->object().get<Layout>()) layout->arrange();
  velocity_ = 0;
  setOffset(clamp01(progress) * range());
}

void ScrollView::centerOn(const Box& element) {
  // From the start, the distance between the two middles is itself the offset wanted;
  // `setProgress` then holds it to the ends.
  setProgress(0);
  const Box& window = Box::of(object());
  setProgress(fractionBetween(0, range(), along(window.rect().center() - element.rectIn(window).center())));
}

void ScrollView::onAfterFrame() {
  const float seconds = Time::realDelta();
  if (!content || seconds <= 0) return;
  if (isDragging_) {
    // Smoothed, so one uneven frame does not decide the flick: at 1/60 s the newest measurement
    // weighs a quarter.
    velocity_ = lerp(velocity_, (offset() - lastOffset_) / seconds, seconds * kVelocityTrackingPerSecond);
    lastOffset_ = offset();
  } else {
    coast(seconds);
  }
  if (scrollbar) exchangeWithScrollbar();
}

void ScrollView::coast(float seconds) {
  constexpr float kNearEnough = 0.1f;
  const float now = offset();
  const float held = std::clamp(now, 0.f, range());
  if (std::abs(now - held) > kNearEnough) {
    setOffset(smoothDamp(now, held, velocity_, kSpringBackSeconds, seconds));
  } else if (std::abs(velocity_) > kRestingSpeed) {
    // The power makes the slowing independent of the frame rate: 1000 units a second become about
    // 224 after half a second.
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
    setOffset(now + velocity_ * seconds);
  }
}

void ScrollView::exchangeWithScrollbar() {
  // A value other than the one noted last frame means that the bar was moved, so the content
  // follows it.
  if (scrollbar->value() != lastBarValue_) setProgress(scrollbar->value());
  const Vec2 shown = Box::of(object()).rect().size() / content->rect().size();
  scrollbar->handleSize = std::max(kSmallestHandle, axis == Axis::Horizontal ? shown.x : shown.y);
  scrollbar->showValue(progress());
  // Read back from the bar, since one with steps rounds what it is shown; noting `progress()`
  // would look like a move next frame.
  lastBarValue_ = scrollbar->value();
}

void ScrollView::onDisable() {
  isDragging_ = false;
  velocity_ = 0;
}

void ScrollView::onPointerDown(const Pointer& /*pointer*/) { velocity_ = 0; }

void ScrollView::onDragBegin(const Pointer& pointer) {
  if (!content) return;
  isDragging_ = true;
  velocity_ = 0;
  offsetAtGrab_ = lastOffset_ = offset();
  // The point before this movement, so the `onDrag` that follows at once still applies it.
  grabPoint_ = Box::of(object()).placement().toLocal(pointer.position - pointer.delta);
}

void ScrollView::onDrag(const Pointer& pointer) {
  if (!isDragging_) return;
  const float wanted = offsetAtGrab_ + along(Box::of(object()).placement().toLocal(pointer.position) - grabPoint_);
  // Beyond an end only the excess is reduced: a wanted offset of -100 gives -35.
  setOffset(lerp(std::clamp(wanted, 0.f, range()), wanted, kOverdragShare));
}

void ScrollView::onDragEnd(const Pointer& /*pointer*/) { isDragging_ = false; }

void ScrollView::onWheel(Vec2 notches) {
  if (content) setProgress(fractionBetween(0, range(), offset() + (notches.x - notches.y) * kUnitsPerNotch));
}

}  // namespace lumbreck::ui
