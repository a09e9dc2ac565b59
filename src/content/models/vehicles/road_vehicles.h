// Road vehicles and a helicopter. They stand on their object's origin facing +z, and have no colliders or rules.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/scene_object.h"

namespace lumbreck {

enum class VehicleKind { Hatchback, Saloon, Pickup, Jeep, Van, Lorry, Bus };

struct RoadVehicleModel {
  SceneObject& root;
  /// Front left, front right, rear left, rear right; each turns about its own x axis.
  std::array<Ref<SceneObject>, 4> wheels;
  /// The lit lamps, switched off.
  SceneObject& headlights;
  SceneObject& brakeLights;
  /// Width, height and length; the origin lies under the middle.
  Vec3 size;
  float wheelRadius;
};

/// The seed chooses the paint. Some 1,500 triangles from near by and 500 from afar.
RoadVehicleModel addRoadVehicle(SceneObject& parent, VehicleKind kind, std::uint32_t seed = 0);
/// A varied sequence for a stream of traffic: mostly cars, now and then something larger.
VehicleKind vehicleInTraffic(std::uint32_t index);
/// With turning rotors.
SceneObject& addHelicopter(SceneObject& parent);

}  // namespace lumbreck
