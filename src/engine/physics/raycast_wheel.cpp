/*
 * Slides the hub along its object's y axis, down when airborne.
 */
#include "engine/physics/raycast_wheel.h"

#include "engine/scene/scene_object.h"

namespace lumbreck {

Vec3 RaycastWheel::hubPosition() const { return object().pose().at({0, compression_, 0}); }

}  // namespace lumbreck
