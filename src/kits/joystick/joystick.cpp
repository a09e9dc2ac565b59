#include "kits/joystick/joystick.h"

#include "engine/input/input.h"

namespace lumbreck {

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
  lean(moveTowards(Vec2(), (base.toLocal(pointer.position) - base.rect.center()) / travel(), 1));
}

void Joystick::letGo() {
  if (!finger_) return;
  finger_.reset();
  lean({});
}

void Joystick::lean(Vec2 direction) {
  Input::setAxis(horizontalAxis, direction.x);
  Input::setAxis(verticalAxis, direction.y);
  if (knob) knob->setPosition(direction * travel());
}

float Joystick::travel() const { return reach * ui::Box::of(object()).width() / 2; }

}  // namespace lumbreck
