// The world of the character scene: the station, the train, the two characters and the cameras.
#pragma once

#include "game/customizer/character_customization_manager.h"

namespace lumbreck {

/// The camera's places, for `moveCamera`.
enum CameraShot { kWholeFigure, kFaceShot, kHeadShot };

/// Builds it and gives the manager its characters and cameras.
void buildCharacterStage(characterCustomizationManager& manager);

}  // namespace lumbreck
