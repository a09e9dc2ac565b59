/*
 * Follows the one finger that holds a control and shows it as a tint. A press is taken only while
 * no finger holds the control and it is usable. Lifting that finger, clearing `interactable` or
 * disabling the component then leads to `release`, which raises `onRelease` once per press.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace lumbreck::ui {
namespace {

constexpr float kPressSeconds = 0.04f;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

bool Control::isUsable() const {
  if (!interactable || !isRunning()) return false;
  for (Ref<SceneObject> above = object(); above; above = above->parent()) {
    const Ref<Group> group = above->get<Group>();
    if (group && group->isRunning() && !group->interactable) return false;
  }
  return true;
}

void Control::onEnable() {
  // A copy of a pressed control is held by no finger.
  finger_ = kNoFinger;
  depth_ = 0;
  showState();
}

void Control::onDisable() {
  release();
  if (face) face->tint = kWhite;
}

void Control::onFrame() {
  if (!interactable) release();
  // With a delta of 0.01 s, a press adds 0.25 and a release takes off about 0.083.
  depth_ =
      moveTowards(depth_, isPressed() ? 1 : 0, Time::realDelta() / (isPressed() ? kPressSeconds : kReleaseSeconds));
  showState();
}

void Control::onPointerDown(const Pointer& pointer) {
  if (isPressed() || !isUsable()) return;
  finger_ = pointer.finger;
  onPress();
}

void Control::onPointerUp(const Pointer& pointer) {
  if (pointer.finger == finger_) release();
}

void Control::release() {
  if (!isPressed()) return;
  // Cleared before the event, so a handler that disables the control does not raise `onRelease`
  // again.
  finger_ = kNoFinger;
  onRelease();
}

void Control::showState() {
  if (face) face->tint = interactable ? lerp(tints.normal, tints.pressed, depth_) : tints.disabled;
}

}  // namespace lumbreck::ui
