// What is on each tab of the customizer. Each function fills a page's area of the card.
#pragma once

#include <array>

#include <vector>

#include "engine/ui/builder.h"
#include "game/customizer/character_customization_manager.h"

namespace lumbreck::customizer_pages {

using Manager = characterCustomizationManager;

/// On the first visit every preset is free, and this also sets the manager's default one.
/// The names the six presets go by, in the order of their keys.
inline constexpr std::array<const char*, 6> kPresetLabels{"Oliver", "Kenji", "Marcus", "Emma", "Mei", "Amara"};

void fillPresets(ui::Node area, Manager& manager, const std::vector<ui::SpritePtr>& portraits, bool firstVisit);
void fillFace(ui::Node area, Manager& manager);
void fillBody(ui::Node area, Manager& manager);
void fillHair(ui::Node area, Manager& manager);
void fillClothes(ui::Node area, Manager& manager);
void fillUniforms(ui::Node area, Manager& manager);
void fillBeard(ui::Node area, Manager& manager);

/// A small window, to be dragged and folded, for keeping looks under names of the player's own.
ui::Node addLooksWindow(ui::Node parent, Manager& manager);

}  // namespace lumbreck::customizer_pages
