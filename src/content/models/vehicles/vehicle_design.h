// The measures of each road vehicle, and the meshes that follow from them.
#pragma once

#include "content/modelling/mesh_builder.h"
#include "content/models/vehicles/road_vehicles.h"

namespace lumbreck {

struct VehicleDesign {
  /// The glazed part, by its four corners in a side view.
  struct Cabin {
    float rearFoot, rearTop, frontTop, frontFoot;
    float belt, roof;
    int sideWindows;
  };

  Vec3 size;
  float wheelRadius;
  float frontAxle, rearAxle;
  /// The underside of the body, and the height of its lamps.
  float sill, lampHeight;
  /// The top line of the lower body as (z, y), from tail to nose.
  Outline deck;
  Cabin cabin;
  /// What only this kind has.
  void (*addFittings)(MeshBuilder& mesh, const VehicleDesign& design, Color paint) = nullptr;

  float halfWidth() const { return size.x / 2; }
  float nose() const { return size.z / 2; }
  Vec3 hub(int wheel) const;
};

enum class VehicleEnd { Front = 1, Rear = -1 };

const VehicleDesign& designOf(VehicleKind kind);

void drawVehicleBody(MeshBuilder& mesh, const VehicleDesign& design, Color paint, bool detailed);
/// About the origin, on an axle along x.
void drawVehicleWheel(MeshBuilder& mesh, float radius, bool detailed);
/// In the current paint, standing `proud` of the unlit ones.
void drawVehicleLamps(MeshBuilder& mesh, const VehicleDesign& design, VehicleEnd end, float proud = 0);

}  // namespace lumbreck
