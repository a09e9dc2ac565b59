// The red face of the brake button, in its released and its applied state.
#pragma once

#include "game/presentation/hud/legacy_graphics.h"

namespace lumbreck {

class ThrottleSkin;
class TrainMove;

class BrakeSkin final : public Component {
 public:
  static constexpr const char* kFaceName = "Reference Brake Face";

  /// Dresses both states and, when there is a throttle card, lines the controls up beside it.
  static void Apply(Ref<TrainMove> move);
  static void ApplyButton(Ref<SceneObject> button, bool applied, Ref<ThrottleSkin> card);

  void onAfterFrame() override { makeTransparent(legacy); }

  LegacyGraphics legacy;
};

}  // namespace lumbreck
