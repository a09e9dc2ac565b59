// Goods wagons, as long as the trains' cars.
#pragma once

#include "content/models/trains/train_kind.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

/// `Flat` is an empty deck, and `Open` an empty low-sided box, for loads of the level's own.
enum class WagonKind { Flat, Open, Box, Tank, Coal, Container, Timber };

inline constexpr int kWagonKindCount = 7;
/// The top of a flat or open wagon's floor.
inline constexpr float kWagonDeckHeight = 1.25f;

/// Adds a wagon at the origin of `parent`. `variant` picks its colours.
SceneObject& addWagon(SceneObject& parent, WagonKind kind, int variant = 0);

}  // namespace lumbreck
