// The people of the levels: light figures, each varied from a seed, that stand on their object's origin facing +z.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace lumbreck {

class SceneObject;

/// The pace at which the walk cycle keeps its feet planted, in metres a second.
inline constexpr float kPersonWalkSpeed = 1.25f;
/// The height of the seat that a sitting person expects under their origin.
inline constexpr float kSeatHeight = 0.45f;

enum class Attire { Everyday, Worker, Railway };
enum class Stance { Standing, HandsBehind, OnPhone, Waving, Sitting };

/// A skinned person under `parent`. The animator on the returned object begins idle and has the bools "Idle", "Walk",
/// "ChangetoSit", "Sit", "ExitToStand" and "salute"; `play("Sit")` starts it seated.
SceneObject& addPerson(SceneObject& parent, std::uint32_t seed, Attire attire = Attire::Everyday);
/// A person who leans into a push, hands 0.65 ahead and 1.1 up, at 1 metre a second, until "IdleAnim" is set.
SceneObject& addPushingPerson(SceneObject& parent, std::uint32_t seed);

/// A rigid, posed person of some 800 triangles, to append to a `MeshBuilder`; a far one, with fewer sides to its round
/// parts, of some 500, and otherwise the same. Safe on any thread.
MeshData posedPerson(std::uint32_t seed, Stance stance = Stance::Standing, Attire attire = Attire::Everyday,
                     bool isFar = false);

}  // namespace lumbreck
