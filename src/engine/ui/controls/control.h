// What buttons, toggles, sliders and fields share: being pressed, being switched off, and showing both.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace lumbreck::ui {

/// What a control's face is multiplied by.
struct Tints {
  Color normal = kWhite;
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Control : public Component, public PressHandler {
 public:
  bool interactable = true;
  /// The graphic that takes the tints, or none.
  Ref<Graphic> face;
  Tints tints;
  /// How large the whole control is drawn while it is held. Its box and touch area do not change.
  float pressedScale = 1;

  /// For hold buttons. Every press is followed by one release, also when the control is hidden under the finger.
  Event<> onPress;
  Event<> onRelease;

  Box& box() const { return Box::of(object()); }
  /// Running, `interactable`, and in no group that says otherwise.
  bool isUsable() const;
  bool isPressed() const { return finger_ != kNoFinger; }
  float drawnScale() const { return lerp(1.f, pressedScale, depth_); }

  void onEnable() override;
  void onDisable() override;
  void onFrame() override;
  void onPointerDown(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;

 protected:
  /// Whether `pointer` is the finger that holds this control, and the control still responds.
  bool isHeldBy(const Pointer& pointer) const { return finger_ == pointer.finger && isUsable(); }

 private:
  static constexpr int kNoFinger = -1;

  void release();
  void showState();

  int finger_ = kNoFinger;
  /// 0 at rest, 1 fully pressed in.
  float depth_ = 0;
};

}  // namespace lumbreck::ui
