// A warehouse that can be driven into, with a roller shutter and stocked racks.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/maths.h"

namespace lumbreck {

class SceneObject;

/// Width, height to the eaves, and depth. The origin is the middle of the threshold, and the door faces +z.
inline constexpr Vec3 kWarehouseSize{26, 7, 17};
inline constexpr Vec2 kWarehouseDoorSize{7, 5};
/// The racks take this much of the floor, along the back wall.
inline constexpr float kWarehouseRackZone = 2;

struct WarehouseModel {
  SceneObject& root;
  /// Hangs down along its own z axis: at a z scale of 1 it is shut.
  SceneObject& shutter;
};

/// The seed picks its colours and its stock. It has no colliders.
WarehouseModel addWarehouse(SceneObject& parent, const Pose& pose, std::string_view name, std::uint32_t seed);

}  // namespace lumbreck
