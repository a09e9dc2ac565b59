// Detailed characters for close range: the player's own, and the drivers. They stand on their origin facing +z.
#pragma once

#include <string_view>

#include "content/models/people/human_rig.h"

namespace lumbreck {

class CharacterCustomization;

/// An inactive, undressed character at the top level. It has no animator yet.
CharacterCustomization& makeCharacter(Build build);

inline constexpr int kDriverCount = 6;
/// A character dressed as that one of `kPresetNames`. Its animator is that of `addPerson`.
CharacterCustomization& addPresetCharacter(SceneObject& parent, int preset);
/// The same in a driver's uniform, different for each of `kDriverCount`.
SceneObject& addDriver(SceneObject& parent, int driver);

/// Registers the characters' textures, and the two characters themselves under their objects' names.
void registerCharacterResources();

}  // namespace lumbreck
