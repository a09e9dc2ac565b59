/*
 * Turns taps into button clicks and toggle flips, ignoring them while the control is not usable.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/scene_object.h"

namespace lumbreck::ui {

void Button::onPointerClick(const Pointer& /*pointer*/) {
  if (isUsable()) onClick();
}

void Toggle::setOn(bool on) {
  if (on == isOn_) return;
  showOn(on);
  onChanged(on);
}

void Toggle::showOn(bool on) {
  isOn_ = on;
  setActiveIfSet(onMark, on);
  setActiveIfSet(offMark, !on);
}

void Toggle::onEnable() {
  Control::onEnable();
  // Brings both marks into line with the stored state, without telling `onChanged` listeners.
  showOn(isOn_);
}

void Toggle::onPointerClick(const Pointer& /*pointer*/) {
  if (isUsable()) setOn(!isOn_);
}

}  // namespace lumbreck::ui
