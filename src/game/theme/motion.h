// Small movements that draw the eye to interface elements. All run in real time, so they go on through a pause.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace lumbreck::theme {

/// Grows its element from `startScale` to 1 and fades its group in, each time it is shown.
class PopIn final : public Component {
 public:
  explicit PopIn(float startScale = 0.85f) : startScale(startScale) {}

  float startScale;

  void onWake() override;
  void onEnable() override { show(0); }
  void onDisable() override { show(1); }
  void onFrame() override;

 private:
  void show(float progress);

  float progress_ = 1;
};

/// Swells and shrinks its element about a scale of 1, to which it returns when disabled.
class Pulse final : public Component {
 public:
  explicit Pulse(float amount = 0.06f) : amount(amount) {}

  float amount;

  void onDisable() override;
  void onFrame() override;
};

/// Slides its element by `stroke` and back, over and over: a hand that shows a tap or a swipe.
class Beckon final : public Component {
 public:
  explicit Beckon(Vec2 stroke, float seconds = 1) : stroke(stroke), seconds(seconds) {}

  Vec2 stroke;
  float seconds;

  void onEnable() override { elapsed_ = 0; }
  void onFrame() override;

 private:
  float elapsed_ = 0;
  /// How far it has been moved from where its owner put it.
  Vec2 offset_;
};

}  // namespace lumbreck::theme
