// What a scene shows in place of a level that could not be loaded.
#pragma once

#include "engine/scene/component.h"

namespace lumbreck {

/// Marks the screen, built hidden with the scene, that says the level could not be loaded and leads back to the menu.
class LevelErrorScreen final : public Component {
 public:
  /// Shows the screen of the scenes that are loaded, if they have one.
  static void Show();
};

}  // namespace lumbreck
