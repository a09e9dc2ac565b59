// An on-screen stick that offers its position as two named axes of `Input`.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/box.h"
#include "engine/ui/pointer.h"

namespace lumbreck {

/// Sits on the stick's round base, a graphic that takes touches. Read it with `Input::axis`: each axis runs from −1 to
/// 1, and goes back to 0 when the finger lifts or the stick is hidden.
class Joystick final : public Component, public ui::PressHandler, public ui::DragListener {
 public:
  struct Keys {
    Key left, right, down, up;
  };

  Joystick(std::string horizontalAxis, std::string verticalAxis)
      : horizontalAxis(std::move(horizontalAxis)), verticalAxis(std::move(verticalAxis)) {}

  std::string horizontalAxis;
  std::string verticalAxis;
  /// A child anchored at the base's middle.
  Ref<ui::Box> knob;
  /// How far the knob travels, as a share of the base's radius.
  float reach = 0.6f;
  /// They lean it while no finger does: a mouse can hold only one stick.
  std::vector<Keys> keys;

  void onFrame() override;
  void onDisable() override { letGo(); }
  void onPointerDown(const ui::Pointer& pointer) override;
  void onPointerUp(const ui::Pointer& pointer) override;
  bool waitsForDeliberateDrag() const override { return false; }
  void onDrag(const ui::Pointer& pointer) override;

 private:
  void letGo();
  void lean(Vec2 direction);
  float travel() const;

  std::optional<int> finger_;
  bool isHeldByKeys_ = false;
};

}  // namespace lumbreck
