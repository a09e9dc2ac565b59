// What a crane yard holds besides its crane: slings, trailers, marks for the operator, lamps and stores.
#pragma once

#include <cstdint>

#include "content/scenery/scenery_plan.h"
#include "engine/core/color.h"

namespace lumbreck {

class SceneObject;

/// Across and along the track.
inline constexpr Vec2 kCraneYardSize{50, 96};

/// Four legs from the top of a load of that size to a ring `height` above its base.
void addSlings(SceneObject& load, Vec3 size, float height);
/// A flat trailer for one load, with its deck that high.
void addYardTrailer(SceneObject& parent, float deckHeight);
/// The painted outline of the place of something of that size.
void addBay(SceneObject& parent, Vec3 size);

/// Corner marks and a wall of light round a footprint.
SceneObject& addTargetFrame(SceneObject& parent, Vec3 size, Color color);
/// A ring that shows through everything, with the child "Plumb": a faint line of unit height.
SceneObject& addHookRing(SceneObject& parent);

/// Lamp masts, stores, an office and workers, clear of the cranes. `yard` lies on the ground in the middle of the
/// track, with the loads toward its +x.
void dressCraneYard(SceneObject& yard, Landscape landscape, std::uint32_t seed);

}  // namespace lumbreck
