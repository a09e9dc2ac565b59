// The interface of the character scene: the first visit's choice, the customizer, the shop's dialogs and the walk.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck {

/// The manager must have its characters. `portraits` are of the presets.
void buildCharacterCanvas(characterCustomizationManager& manager, const std::vector<ui::SpritePtr>& portraits);

}  // namespace lumbreck
