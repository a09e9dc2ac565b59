// The speed-factor button, and the small gauge of 1×, 2× and 3× that is its face.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lumbreck {

/// The train's controller shows the factor by giving `speedmultiBtn` one of the three pictures.
class speedmultiplier final : public Component {
 public:
  /// The last one started.
  static inline Ref<speedmultiplier> _instance;

  void onStart() override { _instance = this; }

  Ref<ui::Image> speedmultiBtn;
  ui::SpritePtr x1;
  ui::SpritePtr x2;
  ui::SpritePtr x3;
};

class SpeedButtonSkin final : public Component {
 public:
  static void Apply(Ref<speedmultiplier> control, const ui::Box& card);
  /// The height on the gauge at which that factor stands.
  static constexpr float Position(int speed) { return static_cast<float>(speed) * 96 - 220; }
  static ui::Image& ImageChild(std::string name, SceneObject& parent, Vec2 size, Vec2 position, ui::SpritePtr sprite);

  int DisplayedSpeed() const { return displayed; }
  void onAfterFrame() override;

  Ref<speedmultiplier> source;
  Ref<ui::Image> legacy;
  Ref<ui::Image> fill;
  Ref<ui::Image> selection;
  Ref<ui::Box> handle;

 private:
  void buildGauge(SceneObject& face);
  int factorOnButton() const;

  int displayed = -1;
};

}  // namespace lumbreck
