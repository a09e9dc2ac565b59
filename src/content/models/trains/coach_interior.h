// The saloon of a coach as a passenger sees it. It is in the coach's space, and only for the view from inside.
#pragma once

#include <cstdint>

#include "content/models/trains/train_kind.h"
#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

/// The eyes of a passenger in a seat that is left free, and the way they look at first.
inline constexpr Vec3 kCoachEye{0.5f, 2.48f, -4.2f};
inline constexpr Vec3 kCoachGaze{0.3f, 0, 1};

SceneObject& addCoachInterior(SceneObject& parent, TrainKind kind);
/// The fellow travellers in its window seats, and a child tagged "Seat" in each seat on the aisle that is left free.
SceneObject& addSeatedPassengers(SceneObject& parent, std::uint32_t seed);

}  // namespace lumbreck
