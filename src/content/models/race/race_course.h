// The furniture of a race course. Each stands on its parent's origin at rail-top height, and faces trains that run
// along +z.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace lumbreck {

class SceneObject;

/// The lit lamps, all switched off.
struct StartGantryModel {
  std::vector<Ref<SceneObject>> redLamps;
  Ref<SceneObject> greenLamps;
};

/// `span` is from leg to leg. Both gantries clear the overhead wires and pass under the following camera.
StartGantryModel addStartGantry(SceneObject& parent, float span);
/// Returns its confetti cannons, which fire when they are activated.
SceneObject& addFinishGantry(SceneObject& parent, float span);

/// Across by along; its front edge lies on the origin, and it rises toward +x.
inline constexpr Vec2 kGrandstandSize{7, 26};
/// Stands on the ground, full of cheering people.
void addGrandstand(SceneObject& parent, std::uint32_t seed);

/// Black and yellow ribs between the rails.
void addSpeedBump(SceneObject& parent);
/// Glowing chevrons between the rails.
void addBoosterStrip(SceneObject& parent);

}  // namespace lumbreck
