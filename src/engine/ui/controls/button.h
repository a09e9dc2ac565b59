// Controls that answer a tap.
#pragma once

#include "engine/ui/controls/control.h"

namespace lumbreck::ui {

class Button : public Control {
 public:
  /// Raising it by hand, `button.onClick()`, works on a hidden button too.
  Event<> onClick;

  void onPointerClick(const Pointer& pointer) override;
};

class Toggle : public Control {
 public:
  /// Shown while it is on, and while it is off; either may be empty.
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
  Event<bool> onChanged;

  bool isOn() const { return isOn_; }
  void setOn(bool on);
  /// Without raising `onChanged`.
  void showOn(bool on);

  void onEnable() override;
  void onPointerClick(const Pointer& pointer) override;

 private:
  bool isOn_ = false;
};

}  // namespace lumbreck::ui
