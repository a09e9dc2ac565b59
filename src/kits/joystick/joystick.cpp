/*
 * The first finger down owns the stick until it lifts; fingers and keys both end in lean, which
 * sets the axes and the knob together.
 */
#include "kits/joystick/joystick.h"

#include "engine/input/input.h"

namespace lumbreck {

void Joystick::onFrame() {
  if (finger_) return;
  Vec2 held;
  for (const Keys& set : keys) {
    held += Vec2(Input::isHeld(set.right) - Input::isHeld(set.left), Input::isHeld(set.up) - Input::isHeld(set.down));
  }
  // One more lean after the last key is let go brings the axes back to 0; then an idle stick
  // leaves them alone.
  const bool wasHeld = std::exchange(isHeldByKeys_, held != Vec2());
  if (isHeldByKeys_ || wasHeld) lean(directionOf(held));
}

void Joystick::onPointerDown(const ui::Pointer& pointer) {
  if (!finger_) finger_ = pointer.finger;
  onDrag(pointer);
}

void Joystick::onPointerUp(const ui::Pointer& pointer) {
  if (finger_ == pointer.finger) letGo();
}

void Joystick::onDrag(const ui::Pointer& pointer) {
  if (finger_ != pointer.finger) return;
  const ui::Placement base = ui::Box::of(object()).placement();
  // On a base 200 wide with reach 0.6 the travel is 60, so a finger 30 right of the middle gives
  // 0.5 and one 90 away is held to 1.
  lean(moveTowards(Vec2(), (base.toLocal(pointer.position) - base.rect.center()) / travel(), 1));
}

void Joystick::letGo() {
  if (!finger_ && !isHeldByKeys_) return;
  finger_.reset();
  isHeldByKeys_ = false;
  lean({});
}

void Joystick::lean(Vec2 direction) {
  Input::setAxis(horizontalAxis, direction.x);
  Input::setAxis(verticalAxis, direction.y);
  if (knob) knob->setPosition(direction * travel());
}

float Joystick::travel() const { return reach * ui::Box::of(object()).width() / 2; }

}  // namespace lumbreck
