// The sound of the interface's buttons.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lumbreck::theme {

/// Plays the clip at that resource path, heard through a pause and past the end of the scene. Silent without the clip.
void playInterfaceSound(std::string_view path, float volume = 1);

/// Clicks when the button or toggle on its object is tapped.
class ClickSound final : public Component {
 public:
  void onStart() override;

 private:
  void play();
};

}  // namespace lumbreck::theme
