// The scene in which the player makes a character and walks it to the train.
#pragma once

namespace lumbreck {

/// Registers the scene, and the resources of the characters.
void registerCharacterScene();

}  // namespace lumbreck
