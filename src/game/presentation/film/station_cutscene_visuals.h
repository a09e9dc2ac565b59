// The captions and the skip button of the film on the same object.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui

class StationOpeningCutscene;

class StationCutsceneVisuals final : public Component {
 public:
  Ref<ui::Canvas> overlayCanvas;
  Ref<ui::Text> caption;
  Ref<ui::Button> skipButton;

 private:
  void onEnable() override;
  void onAfterFrame() override;
  void onDisable() override;
  void Begin();
  void End();

  Ref<StationOpeningCutscene> sequence;
  bool showing = false;
};

}  // namespace lumbreck
