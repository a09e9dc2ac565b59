// Small helpers shared by the things that walk or drive along waypoints.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

/// Every object below `group`, depth first.
std::vector<Ref<SceneObject>> waypointsUnder(SceneObject& group);
/// Turns `object` that share of the way to facing `target`, and keeps it upright.
void turnUprightTowards(SceneObject& object, Vec3 target, float share);
/// The quick turn of animals and scenery vehicles, for this frame.
void swingTowards(SceneObject& object, Vec3 target);

}  // namespace lumbreck
