// The throttle card: a new face for the level's lever, which is moved into it and keeps its behaviour.
#pragma once

#include <string>

#include "game/presentation/hud/legacy_graphics.h"

namespace lumbreck {

namespace ui {
class Image;
class Scrollbar;
}  // namespace ui

class TrainMove;

class ThrottleSkin final : public Component {
 public:
  // In the card's own units, from its middle.
  static constexpr float CardW = 240;
  static constexpr float CardH = 656;
  static constexpr float TrackCenterY = -28;
  static constexpr float TrackW = 40;
  static constexpr float TrackH = 488;
  static constexpr float TrackBottom = TrackCenterY - TrackH / 2;
  static constexpr float KnobW = 148;
  static constexpr float KnobH = 80;
  static constexpr float KnobInset = 14;
  static constexpr float KnobMinY = TrackBottom + KnobInset;
  static constexpr float KnobMaxY = TrackBottom + TrackH - KnobInset;
  /// The card's height over that of the control it replaces.
  static constexpr float heightScale = 1.15f;

  /// Does nothing without a lever, or when it has a card already.
  static void Apply(Ref<TrainMove> move);
  static void KeepOnScreen(ui::Box& card);
  static Ref<ui::Box> FindSignal(SceneObject& host);
  /// Shrinks a signal that hangs into the card, and fits the card under it.
  static void FitBelowSignal(ui::Box& card, Ref<ui::Box> signal);
  static ui::Box& NewChild(std::string name, SceneObject& parent);

  void onAfterFrame() override;

  Ref<ui::Scrollbar> scrollbar;
  Ref<ui::Image> fill;
  /// The new fill shows while this one is enabled.
  Ref<ui::Image> legacyFill;
  LegacyGraphics legacyGraphics;

 private:
  void takePlaceOf(const ui::Box& reference);
  void adoptLever();
};

}  // namespace lumbreck
