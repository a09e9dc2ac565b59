// The two-lamp signal on the driving screen. It shows whichever of the level's plain red and green pictures is on, in
// the free room above the throttle column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "game/presentation/hud/legacy_graphics.h"

namespace lumbreck {

class GameMaster;

class HudSignalLight final : public Component {
 public:
  /// Width over height.
  static constexpr float Aspect = 1.6f;
  /// The lamps' middles, as fractions of the housing.
  static constexpr Vec2 RedLamp{0.3f, 0.43f};
  static constexpr Vec2 GreenLamp{0.7f, 0.43f};
  /// For a housing of `kDesignSize`.
  static constexpr float GlowRadius = 27;
  static constexpr Vec2 kDesignSize{160, 100};
  // Shares of the canvas's height.
  static constexpr float Margin = 0.015f;
  static constexpr float MaxHeight = 0.16f;
  static constexpr float MinHeight = 0.05f;
  static constexpr float AdsReserve = 0.18f;

  /// Without its art under "HudSignal/" it warns and leaves the plain pictures.
  static void Apply(Ref<GameMaster> master);

  void onAfterFrame() override;

  Ref<SceneObject> signal;
  Ref<SceneObject> green;
  Ref<ui::Box> root;
  Ref<ui::Box> visual;
  Ref<ui::Box> rootCanvas;
  Ref<ui::Image> redOn;
  Ref<ui::Image> greenOn;
  Ref<ui::Image> redGlow;
  Ref<ui::Image> greenGlow;

 private:
  static ui::SpritePtr Load(std::string_view name);
  static ui::Image& Layer(std::string name, SceneObject& parent, ui::SpritePtr sprite);
  static ui::Image& Glow(SceneObject& parent, ui::SpritePtr sprite, Vec2 lamp, Color tint);
  static void AddColumn(Rect& column, Ref<ui::Box> control);
  void CollectLegacy();
  void light(bool isGreen);
  void Place();
  float ceilingOver(const Rect& column, const Rect& canvas) const;
  void Scan();
  void findControls();
  bool blocks(const ui::Graphic& graphic, Vec2 canvasSize) const;

  Ref<ui::Box> throttle;
  Ref<ui::Box> speed;
  Ref<ui::Box> pause;
  LegacyGraphics legacy;
  /// What the lamp must stay below.
  std::vector<Ref<ui::Box>> blockers;
  // In real time.
  double nextScan = 0;
  double popTime = -1;
  bool wasGreen = false;
};

}  // namespace lumbreck
