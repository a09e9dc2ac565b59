// The two round gauges: speed with a clock, and the distance to the next station.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game/presentation/hud/legacy_graphics.h"

namespace lumbreck {

namespace ui {
class Text;
}

class GameMaster;

/// Sits on the parent of the speed readout. Its clock counts a time limit down or, without one, the drive up.
class SpeedometerSkin final : public Component {
 public:
  static void Apply(Ref<GameMaster> master);
  static float ToMph(float controllerSpeed);

  static ui::SpritePtr Dial();
  static ui::SpritePtr Pointer();
  /// Without zones or tick.
  static ui::SpritePtr DistanceDial();
  static ui::SpritePtr Texture(bool marker, bool bands);
  static ui::Text& Label(SceneObject& parent, const std::string& text, Vec2 size, Vec2 position, int fontSize,
                         bool bold);

  void onAfterFrame() override;

  Ref<GameMaster> master;
  LegacyGraphics legacy;
  Ref<ui::Text> speed;
  Ref<ui::Text> clock;
  Ref<ui::Box> pointer;
  /// Game seconds with the controls on the screen.
  float elapsed = 0;

 private:
  float clockSeconds() const;
};

/// Sits on the parent of the distance readout, whose text it repeats.
class DistanceGaugeSkin final : public Component {
 public:
  static void Apply(Ref<GameMaster> master);

  void onAfterFrame() override;

  Ref<ui::Text> source;
  Ref<ui::Text> value;
  LegacyGraphics legacy;
};

}  // namespace lumbreck
