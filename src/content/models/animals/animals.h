// Skinned four-legged animals that stand on their object's origin facing +z.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace lumbreck {

class SceneObject;

enum class Species { Deer, Cow, Sheep, Camel, Horse };

/// The paces at which the clips keep the hooves planted, in metres a second.
inline constexpr float kAnimalWalkSpeed = 1.2f;
inline constexpr float kAnimalRunSpeed = 10;

/// The returned object is named after its species and carries a `ClipPlayer` with the looping clips "idle" (playing),
/// "graze", "walk" and "run_fast". Among its bones are "Pelvis", "Head" and "Tail".
SceneObject& addAnimal(SceneObject& parent, Species species, std::uint32_t seed = 0);

}  // namespace lumbreck
