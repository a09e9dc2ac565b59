// The cards' pictures by key, with a drawn one for every key that the game does not come with.
#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace lumbreck {

struct CareerResultArtwork {
  /// Never null; kept for the run.
  static ui::SpritePtr Get(std::string_view key);
  /// "star", or a panel: "gold", "blue", "green", "header", "box", "track", "progress-fill" or a pale default.
  static std::shared_ptr<Texture> CreateTexture(std::string_view key);
};

}  // namespace lumbreck
