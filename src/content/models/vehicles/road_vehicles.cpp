/*
 * Assembles road vehicles from a body, four wheels and two sets of lit lamps. Their meshes come
 * from `Resources` by name and are drawn through the functions of `vehicle_design.h`, so vehicles
 * of the same kind and paint share them. The wheels and lamps are separate objects so that they
 * can be turned and switched without touching the body.
 */
#include "content/models/vehicles/road_vehicles.h"

#include <fmt/core.h>

#include "content/models/vehicles/vehicle_design.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr float kDetailDistance = 55;
constexpr float kWheelSightDistance = 260;
// Makes the lit lamps 1.5 cm larger on every face than the unlit ones in the body mesh, so they
// cover them instead of flickering in the same plane.
constexpr float kLitLampMargin = 0.03f;

constexpr std::array kPaints{rgb(0xc8382c), rgb(0x2f66b0), rgb(0xe9b532), rgb(0xecebe4), rgb(0x3d8f6e),
                             rgb(0xe07a2c), rgb(0x58b0c4), rgb(0x4a505a), rgb(0x8e3556)};

template <class Draw>
std::shared_ptr<Mesh> sharedMesh(const std::string& name, Draw draw) {
  // The name must tell apart everything that `draw` depends on, or one vehicle would be given
  // another's mesh.
  return Resources::cached<Mesh>("Vehicles/" + name, [&] {
    MeshBuilder mesh;
    draw(mesh);
    return mesh.build();
  });
}

/// `draw` is told whether to add the details.
template <class Draw>
MeshRenderer& addTwoLevels(SceneObject& object, const std::string& name, Draw draw) {
  auto& renderer = object.add<MeshRenderer>(sharedMesh(name, [&](MeshBuilder& mesh) { draw(mesh, true); }));
  // The plain mesh does double duty: it casts the shadow at any distance and replaces the detailed
  // one beyond `kDetailDistance`.
  renderer.shadowMesh = sharedMesh(name + "/far", [&](MeshBuilder& mesh) { draw(mesh, false); });
  renderer.lods = {{kDetailDistance, renderer.shadowMesh}};
  return renderer;
}

SceneObject& addLitLamps(SceneObject& vehicle, VehicleKind kind, VehicleEnd end) {
  const bool front = end == VehicleEnd::Front;
  SceneObject& lamps = vehicle.addInactiveChild(front ? "Headlights" : "BrakeLights");
  const auto lit = sharedMesh(fmt::format("{}/{}", static_cast<int>(kind), lamps.name()), [&](MeshBuilder& mesh) {
    drawVehicleLamps(mesh.paint(front ? rgb(0xfff6d8) : rgb(0xff3524), kGlowing), designOf(kind), end, kLitLampMargin);
  });
  lamps.add<MeshRenderer>(lit).castsShadows = false;
  return lamps;
}

}  // namespace

RoadVehicleModel addRoadVehicle(SceneObject& parent, VehicleKind kind, std::uint32_t seed) {
  const VehicleDesign& design = designOf(kind);
  // Reduced before it enters the mesh name, so seeds 1 and 10 share a body instead of each seed
  // making its own.
  const std::size_t paint = seed % kPaints.size();
  SceneObject& root = parent.addChild("Vehicle");
  addTwoLevels(root, fmt::format("{}/{}", static_cast<int>(kind), paint),
               [&](MeshBuilder& mesh, bool detailed) { drawVehicleBody(mesh, design, kPaints[paint], detailed); });

  RoadVehicleModel model{root,
                         {},
                         addLitLamps(root, kind, VehicleEnd::Front),
                         addLitLamps(root, kind, VehicleEnd::Rear),
                         design.size,
                         design.wheelRadius};
  for (int wheel = 0; wheel < std::ssize(model.wheels); ++wheel) {
    model.wheels[wheel] = root.addChild("Wheel", design.hub(wheel));
    // One mesh serves all four wheels, as its name holds only the kind and it looks alike from
    // both sides. The null level added last hides wheels beyond `kWheelSightDistance`; it must
    // follow `addTwoLevels`, which assigns the whole list.
    addTwoLevels(*model.wheels[wheel], fmt::format("{}/wheel", static_cast<int>(kind)),
                 [&](MeshBuilder& mesh, bool detailed) { drawVehicleWheel(mesh, design.wheelRadius, detailed); })
        .lods.push_back({kWheelSightDistance, nullptr});
  }
  return model;
}

VehicleKind vehicleInTraffic(std::uint32_t index) {
  using enum VehicleKind;
  // No kind follows itself, even where the sequence wraps round after 11 vehicles. Eight of the
  // eleven are saloons, hatchbacks, pickups or jeeps.
  constexpr std::array kStream{Saloon, Van, Hatchback, Bus, Pickup, Saloon, Jeep, Lorry, Hatchback, Saloon, Pickup};
  return kStream[index % kStream.size()];
}

}  // namespace lumbreck
