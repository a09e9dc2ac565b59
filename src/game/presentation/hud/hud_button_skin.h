// The panels and icons of the camera, horn, pause and junction buttons.
#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace lumbreck {

namespace ui {
class Button;
}

class GameMaster;

class HudButtonSkin final : public Component {
 public:
  /// Dresses the buttons that it knows by name on the canvas of the speed readout.
  static void Apply(Ref<GameMaster> master);
  /// `icon` is a name of `HudButtonIcons`.
  static void ApplyButton(Ref<ui::Button> button, std::string_view icon);

  /// Undoes any swap of the button's picture.
  void onAfterFrame() override;

  Ref<ui::Image> background;
  ui::SpritePtr face;
};

}  // namespace lumbreck
